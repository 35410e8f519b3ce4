#include "ui/pictures/paint_kit.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QLinearGradient>

namespace picture_drawing::kit {

QImage New_Canvas(int width, int height, int scale, const QColor &fill)
{
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

void Prepare(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont Sans_Font(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(bold);
    // Whole-pixel hinting would shift glyphs between machines with other settings.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void Draw_Centred_Text(QPainter &painter, const QRectF &box, const QString &text, const QFont &font,
                       const QColor &colour)
{
    const int caret = text.indexOf(QLatin1Char('^'));
    const QString base = caret < 0 ? text : text.left(caret);
    const QString raised = caret < 0 ? QString() : text.mid(caret + 1);

    QFont raised_font = font;
    raised_font.setPixelSize(std::max(1, font.pixelSize() * 7 / 10));
    const QFontMetricsF base_metrics(font);
    const QFontMetricsF raised_metrics(raised_font);
    const qreal width = base_metrics.horizontalAdvance(base) + raised_metrics.horizontalAdvance(raised);
    const qreal left = box.center().x() - width / 2;
    const qreal baseline = box.center().y() + (base_metrics.ascent() - base_metrics.descent()) / 2;

    painter.save();
    painter.setPen(colour);
    painter.setFont(font);
    painter.drawText(QPointF(left, baseline), base);
    if (!raised.isEmpty()) {
        painter.setFont(raised_font);
        painter.drawText(
            QPointF(left + base_metrics.horizontalAdvance(base), baseline - base_metrics.ascent() * 0.45), raised);
    }
    painter.restore();
}

void Paint_Yellow_Button(QPainter &painter, const QRectF &box, const QColor &edge)
{
    const QRectF face = box.adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::min<qreal>(5.0, face.height() / 3);
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    gradient.setColorAt(0.0, QColor(255, 246, 170));
    gradient.setColorAt(0.45, QColor(255, 221, 51));
    gradient.setColorAt(1.0, QColor(230, 170, 10));
    painter.save();
    painter.setPen(QPen(edge, 1.0));
    painter.setBrush(gradient);
    painter.drawRoundedRect(face, radius, radius);
    // A soft highlight along the top half gives the face its gloss.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 70));
    painter.drawRoundedRect(QRectF(face.left() + 2, face.top() + 1.5, face.width() - 4, face.height() * 0.4),
                            radius - 1, radius - 1);
    painter.restore();
}

QColor Shade(const QColor &colour, int percent)
{
    return percent >= 100 ? colour.lighter(percent) : colour.darker(10000 / std::max(1, percent));
}

} // namespace picture_drawing::kit
