#include "support/window_controls.h"

#include <map>
#include <utility>

#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include "ui/layout.h"
#include "ui/widgets/command_button.h"
#include "ui/widgets/directory_picker.h"
#include "ui/widgets/drive_picker.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"

namespace test_support {

namespace {

// The control of an identity, found under its name as the class of its
// kind; a control that is missing or of another class stops the suite.
template <controls::Control_Id id> Control_Class<id> *Find(QWidget &window)
{
    const char *name = ::controls::Name_Of(id);
    auto *control = window.findChild<Control_Class<id> *>(QString::fromUtf8(name));
    if (!control)
        qFatal("The window has no control %s of its kind's class", name);
    return control;
}

} // namespace

QWidget *Window_Controls::Widget(controls::Control_Id id) const
{
    switch (id) {
#define QUARVEL_CONTROL_WIDGET(name)                                                                                   \
    case controls::Control_Id::name:                                                                                   \
        return name;
        QUARVEL_CONTROL_IDS(QUARVEL_CONTROL_WIDGET)
#undef QUARVEL_CONTROL_WIDGET
    }
    return nullptr;
}

const Window_Controls &Controls_Of(QWidget &window)
{
    // Found once per window; a window that was deleted is found afresh.
    static std::map<QWidget *, std::pair<QPointer<QWidget>, Window_Controls>> found;
    auto &[alive, controls] = found[&window];
    if (alive.isNull()) {
        alive = &window;
        controls = {};
#define QUARVEL_FIND_CONTROL(name) controls.name = Find<::controls::Control_Id::name>(window);
        QUARVEL_CONTROL_IDS(QUARVEL_FIND_CONTROL)
#undef QUARVEL_FIND_CONTROL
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

QStringList Drives(const ui::Drive_Picker &picker)
{
    QStringList paths;
    for (int row = 0; row < picker.count(); ++row)
        paths << picker.itemData(row).toString();
    return paths;
}

QString Message_Text(const ui::Skinner &window, lang::Message message)
{
    const std::string_view text = lang::Message_In(message, window.Session().Language());
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace test_support
