#include "ui/widgets/picture_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>

namespace {

constexpr int Focus_Mark_Width = 2;

} // namespace

PictureButton::PictureButton(QWidget *parent) : Picture_Widget<QAbstractButton>(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void PictureButton::setBorder(Border border)
{
    m_border = border;
    fitToPicture();
    update();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPicture(painter);
    if (m_border == Border::Line)
        paintLine(painter);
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
