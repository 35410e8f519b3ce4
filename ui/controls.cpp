#include "ui/controls.h"

#include <QLineEdit>
#include <QListView>
#include <QRadioButton>

#include "ui/widgets/command_button.h"
#include "ui/widgets/directory_picker.h"
#include "ui/widgets/drive_picker.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"

namespace ui {

QWidget *Window_Controls::Widget(controls::Control_Id id) const
{
    switch (id) {
#define QUARVEL_CONTROL_WIDGET(name, widget_class)                                                           \
    case controls::Control_Id::name:                                                                                   \
        return name;
        QUARVEL_WINDOW_CONTROLS(QUARVEL_CONTROL_WIDGET)
#undef QUARVEL_CONTROL_WIDGET
    }
    return nullptr;
}

void Window_Controls::Set(controls::Control_Id id, QWidget *widget)
{
    switch (id) {
#define QUARVEL_CONTROL_SET(name, widget_class)                                                              \
    case controls::Control_Id::name:                                                                                   \
        name = qobject_cast<widget_class *>(widget);                                                         \
        if (!name)                                                                                           \
            qFatal("The layout builds control " #name " of another class than " #widget_class);             \
        return;
        QUARVEL_WINDOW_CONTROLS(QUARVEL_CONTROL_SET)
#undef QUARVEL_CONTROL_SET
    }
}

} // namespace ui
