#include "ui/widgets/picture_box.h"

#include <utility>

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : QFrame(parent), m_background(Qt::white)
{
    setFocusPolicy(Qt::StrongFocus);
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
    m_pendingLoad = nullptr;
    m_picture = picture;
    fitToPicture();
    update();
}

void PictureBox::setPictureSource(std::function<QPixmap()> load)
{
    m_pendingLoad = std::move(load);
    m_picture = QPixmap();
    fitToPicture();
    update();
}

const QPixmap &PictureBox::picture() const
{
    loadPending();
    return m_picture;
}

void PictureBox::loadPending() const
{
    if (m_pendingLoad)
        m_picture = std::exchange(m_pendingLoad, nullptr)();
}

void PictureBox::fitToPicture()
{
    // A box that sizes itself to its picture needs the picture now.
    if (m_sizesToPicture)
        loadPending();
    // A picture drawn for a denser screen takes the room of its logical size.
    if (m_sizesToPicture && !m_picture.isNull())
        resize(m_picture.deviceIndependentSize().toSize()
               + QSize(2 * frameWidth(), 2 * frameWidth()));
}

void PictureBox::paintEvent(QPaintEvent *)
{
    loadPending();
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    const QRect inside = contentsRect();
    if (!m_picture.isNull()) {
        painter.save();
        painter.setClipRect(inside);
        // Drawn at its logical size: a picture of another density than the
        // screen's is resampled smoothly; one of a single density (a skin's)
        // keeps its pixels sharp.
        if (m_picture.devicePixelRatio() > 1.0 && m_picture.devicePixelRatio() != devicePixelRatioF())
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(inside.topLeft(), m_picture);
        painter.restore();
    }
    if (m_border == Border::Line) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
        drawFrame(&painter);
    }
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool inside = rect().contains(event->position().toPoint());
    const bool wasPressed = m_pressed;
    m_pressed = false;
    event->accept();
    if (wasPressed && inside)
        emit clicked();
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseMoved();
}
