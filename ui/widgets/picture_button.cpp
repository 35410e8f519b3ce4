#include "ui/widgets/picture_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>

namespace ui {

namespace {

constexpr int Focus_Mark_Width = 2;

} // namespace

Picture_Button::Picture_Button(QWidget *parent) : Picture_Widget<QAbstractButton>(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void Picture_Button::Set_Border(Border border)
{
    border_ = border;
    Fit_To_Picture();
    update();
}

void Picture_Button::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Paint_Picture(painter);
    if (border_ == Border::Line)
        Paint_Line(painter);
    // The mark, a ring in the highlight colour over the picture's edge,
    // shows only while the focus came from the keyboard: after a click the
    // picture looks as it always did. The style's own mark is too faint
    // to find on a picture.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), Focus_Mark_Width, Qt::SolidLine, Qt::SquareCap,
                            Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        const qreal inset = Focus_Mark_Width / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }
}

// Space presses the button as for every Qt button; Enter and Return do too,
// as a picture button is never a dialog's default button.
void Picture_Button::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace ui
