#pragma once
#include <QMessageBox>
#include <QString>

class QWidget;

namespace ui {

// The window's modal message boxes, as Qt's QMessageBox shows them.
namespace message_boxes {

// What a box shows. An empty title shows the application's name.
struct Box {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    // The button Enter presses; NoButton lets Qt choose.
    QMessageBox::StandardButton default_button = QMessageBox::NoButton;
    // Behind a "Show Details..." button: the long lists of a report.
    QString details;
};

// A question with Yes and No, No the default, so that Enter does nothing.
Box Question(const QString &title, const QString &text);

// A refusal or a report, with a single OK button, under the program's name.
Box Warning(const QString &text);

// Shows `box` modal over `parent` and waits for the button pressed. A box
// closed without a button (Escape, the close button) answers No when it
// asks Yes or No, and OK when OK is its one button.
QMessageBox::StandardButton Show(QWidget *parent, const Box &box);

} // namespace message_boxes

} // namespace ui
