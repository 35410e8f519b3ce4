// The hand pointer: a white hand pointing up with its index finger.
#include "ui/pictures/drawing.h"

#include <QPainterPath>

#include "ui/pictures/paint_kit.h"
#include "ui/pictures/pictures.h"

namespace picture_drawing {
namespace {

// The outline of the hand, on half-pixel coordinates so that its one-pixel
// edge falls on whole pixels. The fingertip's edge covers the hotspot pixel.
QPainterPath handOutline()
{
    const qreal tipX = pictures::HandHotspotX + 0.5;
    const qreal tipY = pictures::HandHotspotY + 0.5;
    QPainterPath hand;
    hand.moveTo(tipX - 2.5, tipY + 2.5);
    hand.arcTo(QRectF(tipX - 2.5, tipY, 5, 5), 180, -180);
    hand.lineTo(tipX + 2.5, 12);
    hand.arcTo(QRectF(tipX + 2.5, 10.5, 4, 4), 180, -180);
    hand.arcTo(QRectF(tipX + 6.5, 11.5, 4, 4), 180, -180);
    hand.arcTo(QRectF(tipX + 10.5, 13, 4, 4), 180, -180);
    hand.lineTo(tipX + 14.5, 21);
    hand.quadTo(tipX + 14.5, 25.5, tipX + 11.5, 26.5);
    hand.lineTo(tipX - 1.5, 26.5);
    hand.quadTo(tipX - 4, 23, tipX - 7, 18);
    hand.quadTo(tipX - 8.5, 15, tipX - 6, 14.5);
    hand.quadTo(tipX - 4.5, 14.5, tipX - 2.5, 17);
    hand.closeSubpath();
    return hand;
}

} // namespace

QImage drawHandPointer()
{
    QImage image = kit::newCanvas(32, 32);
    QPainter painter(&image);
    kit::prepare(painter);

    const qreal tipX = pictures::HandHotspotX + 0.5;
    painter.setPen(QPen(QColor(128, 128, 128), 1.0));
    painter.setBrush(Qt::white);
    painter.drawPath(handOutline());

    // Folds between the curled fingers, in silver.
    painter.setPen(QPen(QColor(192, 192, 192), 1.0));
    painter.drawLine(QPointF(tipX + 6.5, 13), QPointF(tipX + 6.5, 17));
    painter.drawLine(QPointF(tipX + 10.5, 14), QPointF(tipX + 10.5, 18));

    // The cuff.
    painter.setPen(QPen(QColor(0, 0, 64), 1.0));
    painter.setBrush(QColor(0, 0, 128));
    painter.drawRect(QRectF(tipX - 2, 26.5, 14, 4));
    return image;
}

} // namespace picture_drawing
