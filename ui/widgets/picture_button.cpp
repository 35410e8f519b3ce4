#include "ui/widgets/picture_button.h"

#include <utility>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>

namespace {

constexpr int Focus_Mark_Width = 2;

} // namespace

PictureButton::PictureButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void PictureButton::setBackground(const QColor &colour)
{
    m_background = colour;
    update();
}

void PictureButton::setBorder(Border border)
{
    m_border = border;
    fitToPicture();
    update();
}

void PictureButton::setSizesToPicture(bool sizes)
{
    m_sizesToPicture = sizes;
    fitToPicture();
}

void PictureButton::setPicture(const QPixmap &picture)
{
    m_face.set(picture);
    fitToPicture();
    update();
}

void PictureButton::setPictureSource(std::function<QPixmap()> load)
{
    m_face.setSource(std::move(load));
    fitToPicture();
    update();
}

const QPixmap &PictureButton::picture() const
{
    return m_face.picture();
}

void PictureButton::fitToPicture()
{
    if (m_sizesToPicture && !picture().isNull())
        resize(picture().deviceIndependentSize().toSize() + QSize(2 * borderWidth(), 2 * borderWidth()));
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    const int border = borderWidth();
    m_face.draw(painter, rect().adjusted(border, border, -border, -border), devicePixelRatioF());
    if (m_border == Border::Line) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // The mark, a ring in the highlight colour over the picture's edge,
    // shows only while the focus came from the keyboard: after a click the
    // picture looks as it always did. The style's own mark is too faint
    // to find on a picture.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), Focus_Mark_Width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        const qreal inset = Focus_Mark_Width / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }
}

// Space presses the button as for every Qt button; Enter and Return do too,
// as a picture button is never a dialog's default button.
void PictureButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PictureButton::mouseMoveEvent(QMouseEvent *event)
{
    QAbstractButton::mouseMoveEvent(event);
    event->accept();
    emit mouseMoved();
}
