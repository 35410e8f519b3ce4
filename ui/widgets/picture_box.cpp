#include "ui/widgets/picture_box.h"

#include <utility>

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : QFrame(parent), m_background(Qt::white)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void PictureBox::setBackground(const QColor &colour)
{
    m_background = colour;
    update();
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

void PictureBox::setSizesToPicture(bool sizes)
{
    m_sizesToPicture = sizes;
    fitToPicture();
}

void PictureBox::setPicture(const QPixmap &picture)
{
    m_face.set(picture);
    fitToPicture();
    update();
}

void PictureBox::setPictureSource(std::function<QPixmap()> load)
{
    m_face.setSource(std::move(load));
    fitToPicture();
    update();
}

const QPixmap &PictureBox::picture() const
{
    return m_face.picture();
}

// A box that sizes itself to its picture needs the picture now. A picture
// drawn for a denser screen takes the room of its logical size.
void PictureBox::fitToPicture()
{
    if (m_sizesToPicture && !picture().isNull())
        resize(picture().deviceIndependentSize().toSize() + QSize(2 * frameWidth(), 2 * frameWidth()));
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    m_face.draw(painter, contentsRect(), devicePixelRatioF());
    if (m_border == Border::Line) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
        drawFrame(&painter);
    }
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseMoved();
}
