#pragma once

#include <QColor>
#include <QFont>

#include "controls/control_id.h"
#include "ui/layout.h"

class QLineEdit;
class QListView;
class QRadioButton;
class QString;
class QWidget;

namespace ui {

class Command_Button;
class Directory_Picker;
class Drive_Picker;
class Frame;
class Label;
class Picture_Box;
class Picture_Button;

namespace layout {

// The class that shows a control of a kind.
template <Kind> struct Class_Of;
template <> struct Class_Of<Kind::Picture_Box> { using type = Picture_Box; };
template <> struct Class_Of<Kind::Picture_Button> { using type = Picture_Button; };
template <> struct Class_Of<Kind::Label> { using type = Label; };
template <> struct Class_Of<Kind::Frame> { using type = Frame; };
template <> struct Class_Of<Kind::List_Box> { using type = QListView; };
template <> struct Class_Of<Kind::Command_Button> { using type = Command_Button; };
template <> struct Class_Of<Kind::Option_Button> { using type = QRadioButton; };
template <> struct Class_Of<Kind::Text_Field> { using type = QLineEdit; };
template <> struct Class_Of<Kind::Drive_Picker> { using type = Drive_Picker; };
template <> struct Class_Of<Kind::Directory_Picker> { using type = Directory_Picker; };

template <Kind kind> using Class_Of_Kind = typename Class_Of<kind>::type;

// Builds the control of `id` into `container` as its row says: made as the
// class of `kind`, named by its identity (objectName, for assistive tools
// and tests), placed in twips, with its look, pointer and visibility. A row
// of another kind stops the program.
template <Kind kind> Class_Of_Kind<kind> *Build(controls::Control_Id id, QWidget *container);

// Once every control of `window` is built: stacks the controls of each
// container as the layout orders them, chains the focus through the whole
// window by tab index and gives it to the first stop that shows.
void Arrange(QWidget *window);

// Sets the caption of a label, a button or the text of a text field; a label
// that sizes itself to its caption takes the new caption's size.
void Set_Caption(QWidget *control, const QString &caption);

// A colour of the table as the platform shows it; system colours come from
// the application's palette.
QColor Colour_Of(Colour colour);

QFont Font_Of(const Font_Spec &font);

} // namespace layout

} // namespace ui
