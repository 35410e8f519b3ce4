#pragma once
#include "ui/control_classes.h"

class QLineEdit;
class QListView;
class QRadioButton;
class QWidget;

namespace ui {

class Command_Button;
class Directory_Picker;
class Drive_Picker;
class Frame;
class Label;
class Picture_Box;
class Picture_Button;

// The window's controls, each in a member named after its identity and
// typed by its class. The layout builder fills it; nothing looks a control
// up by its name.
struct Window_Controls {
#define QUARVEL_CONTROL_MEMBER(name, widget_class) widget_class *name = nullptr;
    QUARVEL_WINDOW_CONTROLS(QUARVEL_CONTROL_MEMBER)
#undef QUARVEL_CONTROL_MEMBER

    // The control of an identity; nullptr before it is built.
    QWidget *Widget(controls::Control_Id id) const;

    // Files a built control under its identity. A widget of another class
    // than the identity's is a fault of the layout table: the program stops.
    void Set(controls::Control_Id id, QWidget *widget);
};

} // namespace ui
