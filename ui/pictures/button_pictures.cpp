// The clickable pictures: save, OK, cancel, About and close buttons.
#include "ui/pictures/drawing.h"

#include <QPainterPath>
#include <QRadialGradient>

#include "ui/pictures/paint_kit.h"

namespace picture_drawing {
namespace {

const QColor Button_Red(200, 24, 24);
const QColor Tick_Green(20, 140, 40);

QImage Yellow_Button(int width, int height, int scale, const QColor &edge)
{
    QImage image = kit::New_Canvas(width, height, scale);
    QPainter painter(&image);
    kit::Prepare(painter);
    kit::Paint_Yellow_Button(painter, QRectF(0, 0, width, height), edge);
    return image;
}

} // namespace

QImage Draw_Save_Button(const QString &caption, int scale)
{
    QImage image = Yellow_Button(120, 24, scale, Button_Red);
    QPainter painter(&image);
    kit::Prepare(painter);
    kit::Draw_Centred_Text(painter, QRectF(0, 0, 120, 24), caption, kit::Sans_Font(12), QColor(120, 16, 16));
    return image;
}

QImage Draw_Ok_Button(int scale)
{
    QImage image = Yellow_Button(42, 24, scale, QColor(150, 110, 10));
    QPainter painter(&image);
    kit::Prepare(painter);
    QPainterPath tick;
    tick.moveTo(14, 12.5);
    tick.lineTo(19, 17.5);
    tick.lineTo(28, 6.5);
    painter.setPen(QPen(Tick_Green, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    return image;
}

QImage Draw_Cancel_Button(int scale)
{
    QImage image = Yellow_Button(42, 24, scale, QColor(150, 110, 10));
    QPainter painter(&image);
    kit::Prepare(painter);
    painter.setPen(QPen(Button_Red, 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(16, 7), QPointF(26, 17));
    painter.drawLine(QPointF(26, 7), QPointF(16, 17));
    return image;
}

QImage Draw_About_Button(int scale)
{
    QImage image = kit::New_Canvas(32, 28, scale);
    QPainter painter(&image);
    kit::Prepare(painter);
    const QRectF oval(1, 1, 30, 26);
    QRadialGradient body(QPointF(12, 9), 22);
    body.setColorAt(0.0, QColor(240, 240, 240));
    body.setColorAt(0.6, QColor(176, 176, 176));
    body.setColorAt(1.0, QColor(120, 120, 120));
    painter.setPen(QPen(QColor(80, 80, 80), 1.0));
    painter.setBrush(body);
    painter.drawEllipse(oval);
    kit::Draw_Centred_Text(painter, oval.translated(0, 0.5), QStringLiteral("?"), kit::Sans_Font(19), Qt::black);
    return image;
}

QImage Draw_Close_Button(int scale)
{
    QImage image = kit::New_Canvas(13, 13, scale, Button_Red);
    QPainter painter(&image);
    kit::Prepare(painter);
    painter.setPen(QPen(QColor(140, 10, 10), 1.0));
    painter.drawRect(QRectF(0.5, 0.5, 12, 12));
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(3.5, 3.5), QPointF(9.5, 9.5));
    painter.drawLine(QPointF(9.5, 3.5), QPointF(3.5, 9.5));
    return image;
}

} // namespace picture_drawing
