#pragma once
#include <QPushButton>

namespace ui {

// A push button that Space, Enter and Return press while it has the focus,
// although it is never the window's default button.
class Command_Button : public QPushButton
{
    Q_OBJECT
public:
    explicit Command_Button(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace ui
