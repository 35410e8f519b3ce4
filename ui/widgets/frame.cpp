#include "ui/widgets/frame.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>

Frame::Frame(QWidget *parent) : QFrame(parent), m_background(palette().color(QPalette::Window))
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setMouseTracking(true);
}

void Frame::setBackground(const QColor &colour)
{
    m_background = colour;
    update();
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    drawFrame(&painter);
}

void Frame::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseMoved();
}

void Frame::dragEnterEvent(QDragEnterEvent *event)
{
    event->acceptProposedAction();
}

void Frame::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    emit dropped();
}
