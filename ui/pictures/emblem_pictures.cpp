// The emblems: padlocks, the language flag, the program's mark and the About picture.
#include "ui/pictures/drawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QTransform>

#include "ui/pictures/paint_kit.h"

namespace picture_drawing {
namespace {

const QColor Brass(201, 156, 52);
const QColor BrassLight(246, 218, 130);
const QColor BrassDark(130, 92, 20);

void paintShackle(QPainter &painter, bool closed)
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

void paintPadlockBody(QPainter &painter)
{
    const QRectF body(8.5, 22.5, 31, 23);
    QLinearGradient brass(body.topLeft(), body.bottomRight());
    brass.setColorAt(0.0, BrassLight);
    brass.setColorAt(0.45, Brass);
    brass.setColorAt(1.0, BrassDark);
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
void paintTricolour(QPainter &painter)
{
    painter.fillRect(QRectF(0, 0, 1, 2), QColor(0, 35, 149));
    painter.fillRect(QRectF(1, 0, 1, 2), Qt::white);
    painter.fillRect(QRectF(2, 0, 1, 2), QColor(237, 41, 57));
}

// The Union flag in flag coordinates 0..60 x 0..30.
void paintUnionFlag(QPainter &painter)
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

QImage drawPadlock(bool closed)
{
    QImage image = kit::newCanvas(48, 48);
    QPainter painter(&image);
    kit::prepare(painter);
    paintShackle(painter, closed);
    paintPadlockBody(painter);
    return image;
}

QImage drawFlag()
{
    constexpr int Width = 32;
    constexpr int Height = 21;
    QImage french = kit::newCanvas(Width, Height);
    {
        QPainter painter(&french);
        kit::prepare(painter);
        painter.scale(Width / 3.0, Height / 2.0);
        paintTricolour(painter);
    }
    QImage british = kit::newCanvas(Width, Height);
    {
        QPainter painter(&british);
        kit::prepare(painter);
        painter.scale(Width / 60.0, Height / 30.0);
        paintUnionFlag(painter);
        // Fade the Union flag in from the middle so the two flags merge.
        painter.resetTransform();
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient fade(0, 0, Width, 0);
        fade.setColorAt(0.30, QColor(0, 0, 0, 0));
        fade.setColorAt(0.62, QColor(0, 0, 0, 255));
        painter.fillRect(QRect(0, 0, Width, Height), fade);
    }
    QPainter painter(&french);
    painter.drawImage(0, 0, british);
    return french;
}

QImage drawProgramMark(int size)
{
    QImage image = kit::newCanvas(size, size);
    QPainter painter(&image);
    kit::prepare(painter);
    painter.scale(size / 64.0, size / 64.0);

    // Calculator on the left.
    painter.setPen(QPen(QColor(20, 20, 20), 1.5));
    painter.setBrush(QColor(60, 56, 56));
    painter.drawRoundedRect(QRectF(4, 10, 30, 48), 4, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(170, 200, 160));
    painter.drawRect(QRectF(8, 14, 22, 9));
    painter.setBrush(QColor(235, 130, 30));
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            painter.drawRoundedRect(QRectF(8 + column * 8, 27 + row * 7.5, 6, 5), 1, 1);

    // Blender on the right: a glass jar on a motor base.
    painter.setPen(QPen(QColor(40, 70, 100), 1.5));
    painter.setBrush(QColor(170, 215, 240, 200));
    QPainterPath jar;
    jar.moveTo(36, 8);
    jar.lineTo(60, 8);
    jar.lineTo(56, 42);
    jar.lineTo(40, 42);
    jar.closeSubpath();
    painter.drawPath(jar);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawRoundedRect(QRectF(38, 42, 20, 16), 3, 3);
    painter.setBrush(QColor(30, 30, 30));
    painter.drawRect(QRectF(35, 5, 26, 4));
    return image;
}

QImage drawAboutPicture()
{
    QImage image = kit::newCanvas(48, 48);
    QPainter painter(&image);
    kit::prepare(painter);
    const FaceScheme scheme = classicScheme();
    painter.setPen(QPen(QColor(20, 20, 20), 1.0));
    painter.setBrush(scheme.panel);
    painter.drawRoundedRect(QRectF(10.5, 2.5, 27, 43), 3, 3);
    painter.setBrush(scheme.display);
    painter.drawRect(QRectF(13.5, 6.5, 21, 7));
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 4; ++column) {
            painter.setBrush(row >= 2 && column > 0 && column < 4 ? scheme.digitFace : scheme.keyFace);
            painter.drawRoundedRect(QRectF(13.5 + column * 5.5, 17 + row * 5.5, 4, 4), 0.8, 0.8);
        }
    return image;
}

} // namespace picture_drawing
