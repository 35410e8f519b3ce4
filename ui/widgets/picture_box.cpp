#include "ui/widgets/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : Picture_Widget<QFrame>(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void PictureBox::setBorder(Border border)
{
    m_border = border;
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
    fitToPicture();
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPicture(painter);
    if (m_border == Border::Line) {
        paintLine(painter);
    } else {
        drawFrame(&painter);
    }
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseMoved();
}
