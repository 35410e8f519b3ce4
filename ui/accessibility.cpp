#include "ui/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/skinner.h"
#include "ui/widgets/drive_picker.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/picture_box.h"

namespace ui {

namespace accessibility {
namespace {

QList<QWidget *> Read_Children(const QWidget *container)
{
    QList<QWidget *> children;
    for (QObject *child : container->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (control && !control->isWindow())
            children.append(control);
    }
    return children;
}

// A control that holds others, of a role of its own, whose children are the
// controls it holds.
class Container : public QAccessibleWidget
{
public:
    Container(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(Read_Children(widget()).size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = Read_Children(widget());
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return static_cast<int>(Read_Children(widget()).indexOf(qobject_cast<QWidget *>(child->object())));
    }
};

// Qt names a drop-down list by its current item on Linux, where a label
// beside it would name it through a relation; the drive picker has no such
// label and is named by the form instead. Its value is the drive
// it shows, its one child the list that drops down.
class Drop_Down : public QAccessibleWidget
{
public:
    explicit Drop_Down(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Box()->currentText();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return 1; }

    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == Box()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == showMenuAction())
            Box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox *Box() const { return static_cast<QComboBox *>(widget()); }
};

bool Is_Class(const QString &class_name, const QMetaObject &meta)
{
    return class_name == QLatin1String(meta.className());
}

QAccessibleInterface *Interface_Of(const QString &class_name, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (Is_Class(class_name, Skinner::staticMetaObject))
        return new Container(widget, QAccessible::Window);
    if (Is_Class(class_name, Frame::staticMetaObject))
        return new Container(widget, QAccessible::Grouping);
    if (Is_Class(class_name, Drive_Picker::staticMetaObject))
        return new Drop_Down(static_cast<QComboBox *>(widget));
    if (Is_Class(class_name, Picture_Box::staticMetaObject)) {
        const bool holds_controls = !widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty();
        return new Container(widget, holds_controls ? QAccessible::Grouping : QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

void Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(Interface_Of);
        return true;
    }();
    (void)installed;
}

} // namespace accessibility

} // namespace ui
