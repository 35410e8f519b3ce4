#pragma once
#include <QString>

class QWidget;

namespace ui {

// The window's modal message boxes, each described by a style code that adds
// up its buttons, its icon and its default button, and answered by a code.
namespace message_boxes {

// Buttons.
inline constexpr int Ok_Only = 0;
inline constexpr int Yes_No = 4;
// Icons.
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
// The second button is the default one (Enter presses it).
inline constexpr int Second_Default = 256;

// Answers.
inline constexpr int Answer_Ok = 1;
inline constexpr int Answer_Yes = 6;
inline constexpr int Answer_No = 7;

// Shows a box modal over `parent` and waits for the answer. A box with an
// empty title shows the application's name. Closing a Yes/No box without a
// button (Escape, the close button) answers No.
int Show(QWidget *parent, const QString &prompt, const QString &title, int style);

} // namespace message_boxes

} // namespace ui
