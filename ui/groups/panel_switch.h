#pragma once
#include <QObject>

class QAbstractButton;
class QWidget;

namespace ui {

// A panel that its button opens in front of everything and closes again.
// A panel that closes with the focus inside gives it back to the button, so
// that the keyboard stays where the user was.
class Panel_Switch : public QObject
{
    Q_OBJECT
public:
    Panel_Switch(QAbstractButton *button, QWidget *panel);

    // Closes the panel when it is open.
    void Close();
    // Hides the panel without moving the focus: another panel takes its place.
    void Hide();

signals:
    // The panel is about to open.
    void Opening();

private:
    void Button_Clicked();

    QAbstractButton *button_;
    QWidget *panel_;
};

} // namespace ui
