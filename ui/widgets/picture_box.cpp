#include "ui/widgets/picture_box.h"

#include <QPainter>

namespace ui {

Picture_Box::Picture_Box(QWidget *parent) : Picture_Widget<QFrame>(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Picture_Box::Set_Border(Border border)
{
    border_ = border;
    switch (border) {
    case Border::None:
        setFrameStyle(QFrame::NoFrame);
        break;
    case Border::Line:
        // Reserves the one-pixel line; paintEvent draws it in black.
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        break;
    case Border::Sunken:
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        break;
    }
    Fit_To_Picture();
    update();
}

void Picture_Box::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Paint_Picture(painter);
    if (border_ == Border::Line) {
        Paint_Line(painter);
    } else {
        drawFrame(&painter);
    }
}

} // namespace ui
