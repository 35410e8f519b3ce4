#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

// Small painting helpers shared by the picture drawings.
namespace picture_drawing::kit {

// A fully transparent (or filled) image ready to paint on, `width` x `height`
// in picture pixels. At a scale of 2 it holds twice as many pixels each way
// and a painter on it still works in picture pixels, so the same drawing code
// renders the picture at twice the density.
QImage New_Canvas(int width, int height, int scale, const QColor &fill = Qt::transparent);

// Turns on anti-aliasing for shapes and text.
void Prepare(QPainter &painter);

// "Liberation Sans" at a pixel size, or the default sans-serif where it is missing.
QFont Sans_Font(int pixelSize, bool bold = true);

// Text centred in a box. A '^' in the text starts a superscript ("10^x").
void Draw_Centred_Text(QPainter &painter, const QRectF &box, const QString &text, const QFont &font,
                       const QColor &colour);

// The glossy yellow face shared by the save, OK and cancel buttons.
void Paint_Yellow_Button(QPainter &painter, const QRectF &box, const QColor &edge);

// A colour lighter or darker by a factor, for gradients.
QColor Shade(const QColor &colour, int percent);

} // namespace picture_drawing::kit
