#pragma once
#include "controls/control_id.h"
#include "ui/layout.h"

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

// The class that shows a control of a kind.
template <layout::Kind> struct Class_Of;
template <> struct Class_Of<layout::Kind::Picture_Box> { using type = Picture_Box; };
template <> struct Class_Of<layout::Kind::Picture_Button> { using type = Picture_Button; };
template <> struct Class_Of<layout::Kind::Label> { using type = Label; };
template <> struct Class_Of<layout::Kind::Frame> { using type = Frame; };
template <> struct Class_Of<layout::Kind::List_Box> { using type = QListView; };
template <> struct Class_Of<layout::Kind::Command_Button> { using type = Command_Button; };
template <> struct Class_Of<layout::Kind::Option_Button> { using type = QRadioButton; };
template <> struct Class_Of<layout::Kind::Text_Field> { using type = QLineEdit; };
template <> struct Class_Of<layout::Kind::Drive_Picker> { using type = Drive_Picker; };
template <> struct Class_Of<layout::Kind::Directory_Picker> { using type = Directory_Picker; };

// The class of the control of an identity, as its layout row's kind gives it.
template <controls::Control_Id id> using Control_Class = typename Class_Of<layout::Row_Of(id).kind>::type;

// The window's controls, each in a member named after its identity and
// typed by the class of its kind. The layout builder fills it; nothing looks
// a control up by its name.
struct Window_Controls {
#define QUARVEL_CONTROL_MEMBER(name) Control_Class<controls::Control_Id::name> *name = nullptr;
    QUARVEL_CONTROL_IDS(QUARVEL_CONTROL_MEMBER)
#undef QUARVEL_CONTROL_MEMBER

    // The control of an identity; nullptr before it is built.
    QWidget *Widget(controls::Control_Id id) const;
};

} // namespace ui
