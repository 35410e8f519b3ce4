#include "ui/widgets/frame.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QPainter>

namespace ui {

Frame::Frame(QWidget *parent) : QFrame(parent), background_(palette().color(QPalette::Window))
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
}

void Frame::Set_Background(const QColor &colour)
{
    background_ = colour;
    update();
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    drawFrame(&painter);
}

void Frame::dragEnterEvent(QDragEnterEvent *event)
{
    event->acceptProposedAction();
}

void Frame::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
}

} // namespace ui
