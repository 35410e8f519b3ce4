#pragma once
#include <QObject>

class QWidget;

namespace ui {

class Picture_Box;
class Picture_Button;

// A panel of controls and the window's picture button that opens it in front
// of everything and closes it again. A panel that closes with the focus
// inside gives it back to the button, so that the keyboard stays where the
// user was.
class Panel_Group : public QObject
{
    Q_OBJECT
public:
    // The panel starts closed.
    Panel_Group(QWidget *window, Picture_Button *button, Picture_Box *panel);

    // Places the panel at `left` twips, over the right-hand side.
    void Move_To(int left);

public slots:
    // Closes the panel when it is open.
    void Close();
    // Hides the panel without moving the focus: another panel takes its place.
    void Hide();

signals:
    // The panel is about to open.
    void Opening();

protected:
    Picture_Button *Button() const { return button_; }
    Picture_Box *Panel() const { return panel_; }

private:
    void Button_Clicked();

    Picture_Button *button_;
    Picture_Box *panel_;
};

} // namespace ui
