/*
 * Turns a plain Enter or Return into a click and leaves other keys, Space among them, to
 * QPushButton.
 */
#include "ui/widgets/command_button.h"

#include <QKeyEvent>

namespace ui {

Command_Button::Command_Button(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
}

void Command_Button::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, so that one is ignored; Ctrl+Enter still goes to
    // the base class.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace ui
