// The two halves of a calculator face: the top with the display and the label
// strip, and the bottom with the keyboard.
#include "ui/pictures/drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include "ui/pictures/paint_kit.h"

namespace picture_drawing {
namespace {

enum class Key_Kind { Mode, Function, Shift, Digit };

struct Key {
    const char *face;  // printed on the key
    const char *above; // printed above the key: its shifted function
    Key_Kind kind;
};

constexpr int Key_Rows = 9;
constexpr int Key_Columns = 5;

// The keyboard, row by row from the top. A '^' starts a superscript.
constexpr std::array<std::array<Key, Key_Columns>, Key_Rows> Keyboard{{
    {{{"ON", "", Key_Kind::Mode},
      {"USER", "", Key_Kind::Mode},
      {"PRGM", "", Key_Kind::Mode},
      {"ALPHA", "", Key_Kind::Mode},
      {"CLR", "CLST", Key_Kind::Mode}}},
    {{{"\u03A3+", "\u03A3\u2212", Key_Kind::Function},
      {"1/x", "y^x", Key_Kind::Function},
      {"\u221Ax", "x^2", Key_Kind::Function},
      {"LOG", "10^x", Key_Kind::Function},
      {"LN", "e^x", Key_Kind::Function}}},
    {{{"x<>y", "CL\u03A3", Key_Kind::Function},
      {"RDN", "%", Key_Kind::Function},
      {"SIN", "ASIN", Key_Kind::Function},
      {"COS", "ACOS", Key_Kind::Function},
      {"TAN", "ATAN", Key_Kind::Function}}},
    {{{"", "", Key_Kind::Shift},
      {"XEQ", "ASN", Key_Kind::Function},
      {"STO", "LBL", Key_Kind::Function},
      {"RCL", "GTO", Key_Kind::Function},
      {"SST", "BST", Key_Kind::Function}}},
    {{{"ENTER", "CAT", Key_Kind::Function},
      {"CHS", "ISG", Key_Kind::Function},
      {"EEX", "RTN", Key_Kind::Function},
      {"DEL", "CLX", Key_Kind::Function},
      {"R/S", "VIEW", Key_Kind::Function}}},
    {{{"x=y?", "x\u2260y?", Key_Kind::Function},
      {"7", "SF", Key_Kind::Digit},
      {"8", "CF", Key_Kind::Digit},
      {"9", "FS?", Key_Kind::Digit},
      {"\u00F7", "BEEP", Key_Kind::Function}}},
    {{{"x\u2264y?", "x<y?", Key_Kind::Function},
      {"4", "POL", Key_Kind::Digit},
      {"5", "REC", Key_Kind::Digit},
      {"6", "FIX", Key_Kind::Digit},
      {"\u00D7", "SCI", Key_Kind::Function}}},
    {{{"x>y?", "x\u22600?", Key_Kind::Function},
      {"1", "ENG", Key_Kind::Digit},
      {"2", "MEAN", Key_Kind::Digit},
      {"3", "SDEV", Key_Kind::Digit},
      {"\u2212", "%CH", Key_Kind::Function}}},
    {{{"x=0?", "x>0?", Key_Kind::Function},
      {"0", "\u03C0", Key_Kind::Digit},
      {"\u2022", "LASTX", Key_Kind::Digit},
      {"RND", "ABS", Key_Kind::Digit},
      {"+", "MOD", Key_Kind::Function}}},
}};

constexpr qreal Keyboard_Margin = 14;
constexpr qreal Keyboard_Top = 8;
constexpr qreal Row_Height = 46;
constexpr qreal Label_Height = 12;
constexpr qreal Key_Height = 25;
constexpr qreal Key_Width = 52;
constexpr int Label_Rows = 2;

// The places of things on the faces; the drawing and the region list share them.
QRectF Display_Bezel()
{
    return QRectF(14, 24, Face_Width - 28, 60);
}
QRectF Display_Window()
{
    return Display_Bezel().adjusted(7, 7, -7, -7);
}

QRectF Label_Strip()
{
    return QRectF(0, Top_Strip_Top, Face_Width, Top_Face_Height - Top_Strip_Top);
}
QRectF Label_Grid()
{
    return Label_Strip().adjusted(Keyboard_Margin, 6, -Keyboard_Margin, -6);
}

// Cell edges fall on whole pixels so the one-pixel rules stay sharp.
qreal Grid_Column_Edge(int column)
{
    const QRectF grid = Label_Grid();
    return std::round(grid.left() + grid.width() * column / Key_Columns);
}
qreal Grid_Row_Edge(int row)
{
    const QRectF grid = Label_Grid();
    return std::round(grid.top() + grid.height() * row / Label_Rows);
}
QRectF Label_Cell(int row, int column)
{
    return QRectF(QPointF(Grid_Column_Edge(column), Grid_Row_Edge(row)),
                  QPointF(Grid_Column_Edge(column + 1), Grid_Row_Edge(row + 1)));
}

qreal Key_Left(int column)
{
    const qreal columnWidth = (Face_Width - 2 * Keyboard_Margin) / Key_Columns;
    return std::round(Keyboard_Margin + column * columnWidth + (columnWidth - Key_Width) / 2);
}
QRectF Key_Box(int row, int column)
{
    return QRectF(Key_Left(column), Keyboard_Top + row * Row_Height + Label_Height + 2, Key_Width, Key_Height);
}
QRectF Key_Label_Box(int row, int column)
{
    return QRectF(Key_Left(column) - 6, Keyboard_Top + row * Row_Height, Key_Width + 12, Label_Height);
}

void Paint_Plate(QPainter &painter, const QRectF &area, const QColor &base, const QColor &shine)
{
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0.0, shine);
    gradient.setColorAt(0.25, base);
    gradient.setColorAt(1.0, kit::Shade(base, 85));
    painter.fillRect(area, gradient);
}

void Paint_Display(QPainter &painter, const Face_Scheme &scheme)
{
    const QRectF bezel = Display_Bezel();
    painter.setPen(QPen(kit::Shade(scheme.bezel, 70), 1.0));
    painter.setBrush(scheme.bezel);
    painter.drawRoundedRect(bezel.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);

    const QRectF window = Display_Window();
    painter.setPen(Qt::NoPen);
    painter.setBrush(scheme.display);
    painter.drawRoundedRect(window, 3, 3);

    // A faint reflection across the glass.
    QLinearGradient glare(window.topLeft(), window.bottomLeft());
    glare.setColorAt(0.0, QColor(255, 255, 255, 30));
    glare.setColorAt(0.5, QColor(255, 255, 255, 0));
    painter.setBrush(glare);
    painter.drawRoundedRect(window, 3, 3);

    QFont digits = kit::Sans_Font(24, false);
    digits.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    painter.setFont(digits);
    painter.setPen(scheme.display_text);
    painter.drawText(window.adjusted(0, 0, -12, -9), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0.0000"));

    QFont flags = kit::Sans_Font(7, true);
    painter.setFont(flags);
    QColor flag_colour = scheme.display_text;
    flag_colour.setAlpha(150);
    painter.setPen(flag_colour);
    painter.drawText(window.adjusted(10, 0, -10, -3), Qt::AlignLeft | Qt::AlignBottom,
                     QStringLiteral("USER   RAD   SHIFT   PRGM   ALPHA"));
}

void Paint_Brand(QPainter &painter, const Face_Scheme &scheme)
{
    QFont font = kit::Sans_Font(12, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    painter.setFont(font);
    painter.setPen(scheme.brand);
    painter.drawText(QRectF(16, 4, 200, 18), Qt::AlignLeft | Qt::AlignVCenter, scheme.brand_text);

    // A short rule after the lettering, as a maker's plate would have.
    const qreal end = 16 + QFontMetricsF(font).horizontalAdvance(scheme.brand_text) + 6;
    painter.setPen(QPen(scheme.brand, 1.0));
    painter.drawLine(QPointF(end, 13.5), QPointF(Face_Width - 14, 13.5));
}

void Paint_Label_Strip(QPainter &painter, const Face_Scheme &scheme)
{
    painter.fillRect(Label_Strip(), scheme.strip);

    // One-pixel rules on pixel centres; the last rule of each way sits just
    // inside the grid so the outline closes without overshooting corners.
    const QRectF grid = Label_Grid();
    std::array<qreal, Key_Columns + 1> xs{};
    for (int column = 0; column <= Key_Columns; ++column)
        xs[column] = std::min(Grid_Column_Edge(column), grid.right() - 1) + 0.5;
    std::array<qreal, Label_Rows + 1> ys{};
    for (int row = 0; row <= Label_Rows; ++row)
        ys[row] = std::min(Grid_Row_Edge(row), grid.bottom() - 1) + 0.5;

    painter.setPen(QPen(scheme.strip_rule, 1.0, Qt::SolidLine, Qt::SquareCap));
    for (const qreal x : xs)
        painter.drawLine(QPointF(x, ys.front()), QPointF(x, ys.back()));
    for (const qreal y : ys)
        painter.drawLine(QPointF(xs.front(), y), QPointF(xs.back(), y));
}

QColor Key_Colour(const Face_Scheme &scheme, Key_Kind kind)
{
    switch (kind) {
    case Key_Kind::Digit:
        return scheme.digit_face;
    case Key_Kind::Shift:
        return scheme.shift_face;
    case Key_Kind::Mode:
        return kit::Shade(scheme.key_face, 80);
    case Key_Kind::Function:
        break;
    }
    return scheme.key_face;
}

void Paint_Key(QPainter &painter, const QRectF &box, const Key &key, const Face_Scheme &scheme)
{
    const QColor face = Key_Colour(scheme, key.kind);
    const qreal radius = key.kind == Key_Kind::Mode ? 3 : 4;

    // Shadow below, then the key body with light falling from above.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawRoundedRect(box.translated(0, 2), radius, radius);

    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0.0, kit::Shade(face, 135));
    body.setColorAt(0.35, face);
    body.setColorAt(1.0, kit::Shade(face, 80));
    painter.setPen(QPen(kit::Shade(face, 55), 1.0));
    painter.setBrush(body);
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    const QString caption = QString::fromUtf8(key.face);
    // Digits and operator signs are single characters and get the large type.
    const bool single = caption.size() == 1;
    const QColor text = key.kind == Key_Kind::Digit ? scheme.digit_text : scheme.key_text;
    kit::Draw_Centred_Text(painter, box, caption, kit::Sans_Font(single ? 16 : 10), text);
}

void Paint_Keyboard(QPainter &painter, const Face_Scheme &scheme)
{
    for (int row = 0; row < Key_Rows; ++row) {
        for (int column = 0; column < Key_Columns; ++column) {
            const Key &key = Keyboard[row][column];
            kit::Draw_Centred_Text(painter, Key_Label_Box(row, column), QString::fromUtf8(key.above),
                                   kit::Sans_Font(9), scheme.shift_label);
            Paint_Key(painter, Key_Box(row, column), key, scheme);
        }
    }
}

void Paint_Model_Line(QPainter &painter, const Face_Scheme &scheme)
{
    QFont font = kit::Sans_Font(13, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    painter.setFont(font);
    painter.setPen(scheme.model_text);
    const QRectF line(Keyboard_Margin, Bottom_Face_Height - 26, Face_Width - 2 * Keyboard_Margin, 20);
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, scheme.model_name);
}

} // namespace

Face_Scheme Classic_Scheme()
{
    Face_Scheme scheme;
    scheme.panel = QColor(110, 18, 22);
    scheme.panel_shine = QColor(150, 40, 40);
    scheme.bezel = QColor(40, 36, 36);
    scheme.display = QColor(8, 8, 8);
    scheme.display_text = QColor(214, 220, 204);
    scheme.brand = QColor(236, 200, 150);
    scheme.strip = QColor(30, 26, 26);
    scheme.strip_rule = QColor(235, 130, 30);
    scheme.keyboard = QColor(38, 34, 34);
    scheme.key_face = QColor(70, 64, 62);
    scheme.key_text = QColor(245, 245, 240);
    scheme.digit_face = QColor(200, 194, 182);
    scheme.digit_text = QColor(30, 30, 30);
    scheme.shift_face = QColor(235, 130, 30);
    scheme.shift_label = QColor(240, 150, 50);
    scheme.model_text = QColor(220, 205, 180);
    scheme.brand_text = QStringLiteral("KORVEX");
    scheme.model_name = QStringLiteral("KORVEX 41");
    return scheme;
}

QImage Draw_Top_Face(const Face_Scheme &scheme, int scale)
{
    QImage image = kit::New_Canvas(Face_Width, Top_Face_Height, scale, scheme.panel);
    QPainter painter(&image);
    kit::Prepare(painter);
    Paint_Plate(painter, QRectF(0, 0, Face_Width, Top_Strip_Top), scheme.panel, scheme.panel_shine);
    Paint_Brand(painter, scheme);
    Paint_Display(painter, scheme);
    Paint_Label_Strip(painter, scheme);
    return image;
}

QImage Draw_Bottom_Face(const Face_Scheme &scheme, int scale)
{
    QImage image = kit::New_Canvas(Face_Width, Bottom_Face_Height, scale, scheme.keyboard);
    QPainter painter(&image);
    kit::Prepare(painter);
    Paint_Plate(painter, QRectF(0, 0, Face_Width, Bottom_Face_Height), scheme.keyboard,
                kit::Shade(scheme.keyboard, 120));
    Paint_Keyboard(painter, scheme);
    Paint_Model_Line(painter, scheme);
    return image;
}

} // namespace picture_drawing

namespace picture_drawing {

std::vector<Face_Region> Top_Face_Regions()
{
    std::vector<Face_Region> regions{{QStringLiteral("display"), Display_Window().toRect()}};
    for (int row = 0; row < Label_Rows; ++row)
        for (int column = 0; column < Key_Columns; ++column)
            regions.push_back({QStringLiteral("label%1").arg(row * Key_Columns + column + 1),
                               Label_Cell(row, column).toRect()});
    return regions;
}

std::vector<Face_Region> Bottom_Face_Regions()
{
    std::vector<Face_Region> regions;
    for (int row = 0; row < Key_Rows; ++row)
        for (int column = 0; column < Key_Columns; ++column)
            regions.push_back({QStringLiteral("r%1c%2").arg(row + 1).arg(column + 1),
                               Key_Box(row, column).toRect()});
    return regions;
}

} // namespace picture_drawing
