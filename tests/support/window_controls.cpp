#include "support/window_controls.h"

#include <map>
#include <utility>

#include <QPointer>
#include <QTest>

#include "ui/layout.h"

namespace test_support {

const ui::Window_Controls &Controls_Of(QWidget &window)
{
    // Found once per window; a window that was deleted is found afresh.
    static std::map<QWidget *, std::pair<QPointer<QWidget>, ui::Window_Controls>> found;
    auto &[alive, controls] = found[&window];
    if (alive.isNull()) {
        alive = &window;
        controls = {};
        for (const ui::layout::Control_Spec &spec : ui::layout::Controls()) {
            QWidget *control = window.findChild<QWidget *>(QString::fromUtf8(spec.name));
            if (!control)
                qFatal("The window has no control %s", spec.name);
            controls.Set(spec.id, control);
        }
    }
    return controls;
}

int Row(const QListView *list)
{
    return list->currentIndex().row();
}

int Count(const QListView *list)
{
    return list->model() ? list->model()->rowCount() : 0;
}

QString Item(const QListView *list, int row)
{
    return list->model()->index(row, 0).data().toString();
}

QStringList Items(const QListView *list)
{
    QStringList items;
    for (int row = 0; row < Count(list); ++row)
        items.append(Item(list, row));
    return items;
}

void Select_Row(QListView *list, int row)
{
    list->setCurrentIndex(list->model()->index(row, 0));
}

void Click_Item(QListView *list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
}

QString Message_Text(const ui::Skinner &window, lang::Message message)
{
    const std::string_view text = lang::Message_In(message, window.Session().Language());
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace test_support
