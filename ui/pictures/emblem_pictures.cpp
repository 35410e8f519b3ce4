// The emblems: padlocks, the language flag and the About picture.
#include "ui/pictures/drawing.h"

#include <QLinearGradient>
#include <QPainterPath>

#include "ui/pictures/paint_kit.h"

namespace picture_drawing {
namespace {

const QColor Brass(201, 156, 52);
const QColor Brass_Light(246, 218, 130);
const QColor Brass_Dark(130, 92, 20);

void Paint_Shackle(QPainter &painter, bool closed)
{
    // A closed shackle drops both legs into the body; an open one is lifted and
    // swung clear on its right leg.
    QPainterPath shackle;
    if (closed) {
        shackle.moveTo(15.5, 24);
        shackle.lineTo(15.5, 15);
        shackle.arcTo(QRectF(15.5, 6, 17, 18), 180, -180);
        shackle.lineTo(32.5, 24);
    } else {
        shackle.moveTo(15.5, 24);
        shackle.lineTo(15.5, 10);
        shackle.arcTo(QRectF(15.5, 1, 17, 18), 180, -180);
        shackle.lineTo(32.5, 15);
    }
    QLinearGradient steel(12, 0, 36, 0);
    steel.setColorAt(0.0, QColor(150, 150, 156));
    steel.setColorAt(0.4, QColor(235, 235, 240));
    steel.setColorAt(1.0, QColor(120, 120, 128));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(80, 80, 86), 6.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(shackle);
    painter.setPen(QPen(QBrush(steel), 4.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(shackle);
}

void Paint_Padlock_Body(QPainter &painter)
{
    const QRectF body(8.5, 22.5, 31, 23);
    QLinearGradient brass(body.topLeft(), body.bottomRight());
    brass.setColorAt(0.0, Brass_Light);
    brass.setColorAt(0.45, Brass);
    brass.setColorAt(1.0, Brass_Dark);
    painter.setPen(QPen(QColor(100, 70, 14), 1.0));
    painter.setBrush(brass);
    painter.drawRoundedRect(body, 4, 4);

    // Keyhole: a round head over a tapering slot.
    QPainterPath keyhole;
    keyhole.addEllipse(QPointF(24, 31.5), 3, 3);
    keyhole.moveTo(22.6, 33);
    keyhole.lineTo(21.8, 40);
    keyhole.lineTo(26.2, 40);
    keyhole.lineTo(25.4, 33);
    keyhole.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 28, 8));
    painter.drawPath(keyhole.simplified());
}

// The French tricolour in flag coordinates 0..3 x 0..2.
void Paint_Tricolour(QPainter &painter)
{
    painter.fillRect(QRectF(0, 0, 1, 2), QColor(0, 35, 149));
    painter.fillRect(QRectF(1, 0, 1, 2), Qt::white);
    painter.fillRect(QRectF(2, 0, 1, 2), QColor(237, 41, 57));
}

// The Union flag in flag coordinates 0..60 x 0..30.
void Paint_Union_Flag(QPainter &painter)
{
    const QColor blue(1, 33, 105);
    const QColor red(200, 16, 46);
    painter.fillRect(QRectF(0, 0, 60, 30), blue);
    painter.setPen(QPen(Qt::white, 6));
    painter.drawLine(QPointF(0, 0), QPointF(60, 30));
    painter.drawLine(QPointF(60, 0), QPointF(0, 30));
    painter.setPen(QPen(red, 2));
    painter.drawLine(QPointF(0, 0), QPointF(60, 30));
    painter.drawLine(QPointF(60, 0), QPointF(0, 30));
    painter.fillRect(QRectF(25, 0, 10, 30), Qt::white);
    painter.fillRect(QRectF(0, 10, 60, 10), Qt::white);
    painter.fillRect(QRectF(27, 0, 6, 30), red);
    painter.fillRect(QRectF(0, 12, 60, 6), red);
}

} // namespace

QImage Draw_Padlock(bool closed, int scale)
{
    QImage image = kit::New_Canvas(48, 48, scale);
    QPainter painter(&image);
    kit::Prepare(painter);
    Paint_Shackle(painter, closed);
    Paint_Padlock_Body(painter);
    return image;
}

QImage Draw_Flag(int scale)
{
    constexpr int Width = 32;
    constexpr int Height = 21;
    QImage flag = kit::New_Canvas(Width, Height, scale);
    QPainter painter(&flag);
    kit::Prepare(painter);

    // The Union flag, its centre moved right so its cross shows whole.
    painter.save();
    painter.translate(8, 0);
    painter.scale(28 / 60.0, Height / 30.0);
    Paint_Union_Flag(painter);
    painter.restore();

    // The tricolour over the left part, fading out along a slanted edge.
    QImage french = kit::New_Canvas(Width, Height, scale);
    {
        QPainter French_Painter(&french);
        French_Painter.scale(18 / 3.0, Height / 2.0);
        Paint_Tricolour(French_Painter);
        French_Painter.resetTransform();
        French_Painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        // The edge runs from (11, 21) up to (19, 0); the fade crosses it at right angles.
        QLinearGradient fade(QPointF(12.7, 9.6), QPointF(17.3, 11.4));
        fade.setColorAt(0.0, QColor(0, 0, 0, 255));
        fade.setColorAt(1.0, QColor(0, 0, 0, 0));
        French_Painter.fillRect(QRect(0, 0, Width, Height), fade);
    }
    painter.drawImage(0, 0, french);
    return flag;
}

QImage Draw_About_Picture(int scale)
{
    // A pocket calculator in the classic colours: red plate with its display
    // above a dark keyboard, one orange shift key and light digit keys.
    const Face_Scheme scheme = Classic_Scheme();
    QImage image = kit::New_Canvas(48, 48, scale);
    QPainter painter(&image);
    kit::Prepare(painter);

    const QRectF body(10, 1, 28, 46);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(body.translated(1.5, 1.5), 3, 3);
    QPainterPath outline;
    outline.addRoundedRect(body, 3, 3);
    painter.setClipPath(outline);
    painter.fillRect(body, scheme.keyboard);
    QLinearGradient plate(body.topLeft(), QPointF(body.left(), 15));
    plate.setColorAt(0.0, scheme.panel_shine);
    plate.setColorAt(1.0, scheme.panel);
    painter.fillRect(QRectF(body.left(), body.top(), body.width(), 14), plate);
    painter.setClipping(false);

    painter.fillRect(QRectF(13, 4, 22, 8), scheme.display);
    kit::Draw_Centred_Text(painter, QRectF(13, 4, 21, 8), QStringLiteral("41.00"), kit::Sans_Font(6),
                           scheme.display_text);

    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 4; ++column) {
            QColor face = scheme.key_face.lighter(130);
            if (row >= 2 && column < 3)
                face = scheme.digit_face;
            if (row == 1 && column == 0)
                face = scheme.shift_face;
            painter.fillRect(QRectF(13 + column * 6, 17 + row * 5, 4, 3), face);
        }
    }
    painter.setPen(QPen(QColor(20, 14, 14), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    return image;
}

} // namespace picture_drawing
