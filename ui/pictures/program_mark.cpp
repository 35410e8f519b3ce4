// The program's mark, a calculator keypad beside a kitchen blender: the logo
// and the window icon. It is laid out on a 64 x 64 grid and scaled; the
// smaller sizes leave out what would only blur.
#include "ui/pictures/drawing.h"

#include <QLinearGradient>
#include <QPainterPath>

#include "ui/pictures/paint_kit.h"

namespace picture_drawing {
namespace {

constexpr qreal Grid = 64;

enum class Detail { Small, Medium, Full };

Detail Detail_For(int size)
{
    if (size >= 48)
        return Detail::Full;
    return size >= 32 ? Detail::Medium : Detail::Small;
}

void Paint_Calculator(QPainter &painter, Detail detail)
{
    const QRectF body(2, 7, 32, 54);
    QLinearGradient graphite(body.topLeft(), body.bottomRight());
    graphite.setColorAt(0.0, QColor(92, 88, 88));
    graphite.setColorAt(1.0, QColor(36, 34, 34));
    painter.setPen(QPen(QColor(16, 16, 16), detail == Detail::Small ? 2.5 : 1.5));
    painter.setBrush(graphite);
    painter.drawRoundedRect(body, 5, 5);

    // The display, with digits where there is room for them.
    const QRectF display(7, 12, 22, detail == Detail::Small ? 12 : 10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(176, 208, 160));
    painter.drawRoundedRect(display, 1.5, 1.5);
    if (detail == Detail::Full)
        kit::Draw_Centred_Text(painter, display.adjusted(2, 0, -2, 0), QStringLiteral("3.14"), kit::Sans_Font(8),
                               QColor(30, 50, 30));

    // The keypad: three by four keys, or two by two bold ones when small.
    const int columns = detail == Detail::Small ? 2 : 3;
    const int rows = detail == Detail::Small ? 2 : 4;
    const qreal key_top = display.bottom() + (detail == Detail::Small ? 5 : 4);
    const qreal pitch_x = 22.0 / columns;
    const qreal pitch_y = (body.bottom() - 4 - key_top) / rows;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const bool operator_key = column == columns - 1;
            painter.setBrush(operator_key ? QColor(240, 132, 30) : QColor(232, 228, 218));
            painter.drawRoundedRect(QRectF(7 + column * pitch_x, key_top + row * pitch_y, pitch_x - 2, pitch_y - 2),
                                    1.2, 1.2);
        }
    }
}

QPainterPath Jar_Outline()
{
    QPainterPath jar;
    jar.moveTo(36, 8);
    jar.lineTo(62, 8);
    jar.lineTo(57, 40);
    jar.lineTo(41, 40);
    jar.closeSubpath();
    return jar;
}

void Paint_Blender(QPainter &painter, Detail detail)
{
    const QPainterPath jar = Jar_Outline();
    const QColor edge(36, 60, 86);
    const qreal edge_width = detail == Detail::Small ? 2.5 : 1.5;

    // Glass, and in it two colours being mixed.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 236, 250));
    painter.drawPath(jar);
    QPainterPath liquid;
    liquid.moveTo(34, 22);
    liquid.cubicTo(42, 17, 50, 27, 64, 20);
    liquid.lineTo(64, 42);
    liquid.lineTo(34, 42);
    liquid.closeSubpath();
    QLinearGradient mix(38, 0, 60, 0);
    mix.setColorAt(0.0, QColor(214, 40, 40));
    mix.setColorAt(1.0, QColor(250, 150, 30));
    painter.setBrush(mix);
    painter.drawPath(jar.intersected(liquid));
    if (detail != Detail::Small) {
        // A glint down the glass.
        painter.setPen(QPen(QColor(255, 255, 255, 200), 2.0, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(40, 12), QPointF(43, 34));
    }
    painter.setPen(QPen(edge, edge_width, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(jar);

    // Lid with its cap.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 30, 34));
    painter.drawRoundedRect(QRectF(34, 4, 30, 5), 1.5, 1.5);
    if (detail != Detail::Small)
        painter.drawRect(QRectF(45, 1.5, 8, 3));

    // Motor base with a dial.
    QPainterPath base;
    base.moveTo(39, 40);
    base.lineTo(59, 40);
    base.lineTo(62, 61);
    base.lineTo(36, 61);
    base.closeSubpath();
    QLinearGradient chrome(36, 0, 62, 0);
    chrome.setColorAt(0.0, QColor(150, 24, 24));
    chrome.setColorAt(0.4, QColor(226, 56, 50));
    chrome.setColorAt(1.0, QColor(140, 20, 20));
    painter.setPen(QPen(QColor(80, 10, 10), edge_width, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.setBrush(chrome);
    painter.drawPath(base);
    const qreal dial = detail == Detail::Small ? 4.5 : 4;
    painter.setPen(QPen(QColor(60, 60, 64), 1.0));
    painter.setBrush(QColor(235, 235, 240));
    painter.drawEllipse(QPointF(49, 51), dial, dial);
    if (detail == Detail::Full) {
        painter.setPen(QPen(QColor(60, 60, 64), 1.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(49, 51), QPointF(51.5, 48.5));
    }
}

} // namespace

QImage Draw_Program_Mark(int size, int scale)
{
    // The detail follows the pixels there are to draw it with.
    const Detail detail = Detail_For(size * scale);
    QImage image = kit::New_Canvas(size, size, scale);
    QPainter painter(&image);
    kit::Prepare(painter);
    painter.scale(size / Grid, size / Grid);
    Paint_Blender(painter, detail);
    Paint_Calculator(painter, detail);
    return image;
}

} // namespace picture_drawing
