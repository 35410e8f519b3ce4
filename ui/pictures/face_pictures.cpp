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

enum class KeyKind { Mode, Function, Shift, Digit };

struct Key {
    const char *face;   // printed on the key
    const char *above;  // printed above the key: its shifted function
    KeyKind kind;
};

constexpr int KeyRows = 9;
constexpr int KeyColumns = 5;

// The keyboard, row by row from the top. A '^' starts a superscript.
constexpr std::array<std::array<Key, KeyColumns>, KeyRows> Keyboard{{
    {{{"ON", "", KeyKind::Mode}, {"USER", "", KeyKind::Mode}, {"PRGM", "", KeyKind::Mode},
      {"ALPHA", "", KeyKind::Mode}, {"CLR", "CLST", KeyKind::Mode}}},
    {{{"\u03A3+", "\u03A3\u2212", KeyKind::Function}, {"1/x", "y^x", KeyKind::Function},
      {"\u221Ax", "x^2", KeyKind::Function}, {"LOG", "10^x", KeyKind::Function},
      {"LN", "e^x", KeyKind::Function}}},
    {{{"x<>y", "CL\u03A3", KeyKind::Function}, {"RDN", "%", KeyKind::Function},
      {"SIN", "ASIN", KeyKind::Function}, {"COS", "ACOS", KeyKind::Function},
      {"TAN", "ATAN", KeyKind::Function}}},
    {{{"", "", KeyKind::Shift}, {"XEQ", "ASN", KeyKind::Function},
      {"STO", "LBL", KeyKind::Function}, {"RCL", "GTO", KeyKind::Function},
      {"SST", "BST", KeyKind::Function}}},
    {{{"ENTER", "CAT", KeyKind::Function}, {"CHS", "ISG", KeyKind::Function},
      {"EEX", "RTN", KeyKind::Function}, {"DEL", "CLX", KeyKind::Function},
      {"R/S", "VIEW", KeyKind::Function}}},
    {{{"x=y?", "x\u2260y?", KeyKind::Function}, {"7", "SF", KeyKind::Digit},
      {"8", "CF", KeyKind::Digit}, {"9", "FS?", KeyKind::Digit},
      {"\u00F7", "BEEP", KeyKind::Function}}},
    {{{"x\u2264y?", "x<y?", KeyKind::Function}, {"4", "POL", KeyKind::Digit},
      {"5", "REC", KeyKind::Digit}, {"6", "FIX", KeyKind::Digit},
      {"\u00D7", "SCI", KeyKind::Function}}},
    {{{"x>y?", "x\u22600?", KeyKind::Function}, {"1", "ENG", KeyKind::Digit},
      {"2", "MEAN", KeyKind::Digit}, {"3", "SDEV", KeyKind::Digit},
      {"\u2212", "%CH", KeyKind::Function}}},
    {{{"x=0?", "x>0?", KeyKind::Function}, {"0", "\u03C0", KeyKind::Digit},
      {"\u2022", "LASTX", KeyKind::Digit}, {"RND", "ABS", KeyKind::Digit},
      {"+", "MOD", KeyKind::Function}}},
}};

constexpr qreal KeyboardMargin = 14;
constexpr qreal KeyboardTop = 8;
constexpr qreal RowHeight = 46;
constexpr qreal LabelHeight = 12;
constexpr qreal KeyHeight = 25;
constexpr qreal KeyWidth = 52;
constexpr int LabelRows = 2;

// The places of things on the faces; the drawing and the region list share them.
QRectF displayBezel() { return QRectF(14, 24, FaceWidth - 28, 60); }
QRectF displayWindow() { return displayBezel().adjusted(7, 7, -7, -7); }

QRectF labelStrip() { return QRectF(0, TopStripTop, FaceWidth, TopFaceHeight - TopStripTop); }
QRectF labelGrid() { return labelStrip().adjusted(KeyboardMargin, 6, -KeyboardMargin, -6); }

// Cell edges fall on whole pixels so the one-pixel rules stay sharp.
qreal gridColumnEdge(int column)
{
    const QRectF grid = labelGrid();
    return std::round(grid.left() + grid.width() * column / KeyColumns);
}
qreal gridRowEdge(int row)
{
    const QRectF grid = labelGrid();
    return std::round(grid.top() + grid.height() * row / LabelRows);
}
QRectF labelCell(int row, int column)
{
    return QRectF(QPointF(gridColumnEdge(column), gridRowEdge(row)),
                  QPointF(gridColumnEdge(column + 1), gridRowEdge(row + 1)));
}

qreal keyLeft(int column)
{
    const qreal columnWidth = (FaceWidth - 2 * KeyboardMargin) / KeyColumns;
    return std::round(KeyboardMargin + column * columnWidth + (columnWidth - KeyWidth) / 2);
}
QRectF keyBox(int row, int column)
{
    return QRectF(keyLeft(column), KeyboardTop + row * RowHeight + LabelHeight + 2, KeyWidth,
                  KeyHeight);
}
QRectF keyLabelBox(int row, int column)
{
    return QRectF(keyLeft(column) - 6, KeyboardTop + row * RowHeight, KeyWidth + 12, LabelHeight);
}

void paintPlate(QPainter &painter, const QRectF &area, const QColor &base, const QColor &shine)
{
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0.0, shine);
    gradient.setColorAt(0.25, base);
    gradient.setColorAt(1.0, kit::shade(base, 85));
    painter.fillRect(area, gradient);
}

void paintDisplay(QPainter &painter, const FaceScheme &scheme)
{
    const QRectF bezel = displayBezel();
    painter.setPen(QPen(kit::shade(scheme.bezel, 70), 1.0));
    painter.setBrush(scheme.bezel);
    painter.drawRoundedRect(bezel.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);

    const QRectF window = displayWindow();
    painter.setPen(Qt::NoPen);
    painter.setBrush(scheme.display);
    painter.drawRoundedRect(window, 3, 3);

    // A faint reflection across the glass.
    QLinearGradient glare(window.topLeft(), window.bottomLeft());
    glare.setColorAt(0.0, QColor(255, 255, 255, 30));
    glare.setColorAt(0.5, QColor(255, 255, 255, 0));
    painter.setBrush(glare);
    painter.drawRoundedRect(window, 3, 3);

    QFont digits = kit::sansFont(24, false);
    digits.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    painter.setFont(digits);
    painter.setPen(scheme.displayText);
    painter.drawText(window.adjusted(0, 0, -12, -9), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("0.0000"));

    QFont flags = kit::sansFont(7, true);
    painter.setFont(flags);
    QColor flagColour = scheme.displayText;
    flagColour.setAlpha(150);
    painter.setPen(flagColour);
    painter.drawText(window.adjusted(10, 0, -10, -3), Qt::AlignLeft | Qt::AlignBottom,
                     QStringLiteral("USER   RAD   SHIFT   PRGM   ALPHA"));
}

void paintBrand(QPainter &painter, const FaceScheme &scheme)
{
    QFont font = kit::sansFont(12, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    painter.setFont(font);
    painter.setPen(scheme.brand);
    painter.drawText(QRectF(16, 4, 200, 18), Qt::AlignLeft | Qt::AlignVCenter, scheme.brandText);

    // A short rule after the lettering, as a maker's plate would have.
    const qreal end = 16 + QFontMetricsF(font).horizontalAdvance(scheme.brandText) + 6;
    painter.setPen(QPen(scheme.brand, 1.0));
    painter.drawLine(QPointF(end, 13.5), QPointF(FaceWidth - 14, 13.5));
}

void paintLabelStrip(QPainter &painter, const FaceScheme &scheme)
{
    painter.fillRect(labelStrip(), scheme.strip);

    // One-pixel rules on pixel centres; the last rule of each way sits just
    // inside the grid so the outline closes without overshooting corners.
    const QRectF grid = labelGrid();
    std::array<qreal, KeyColumns + 1> xs{};
    for (int column = 0; column <= KeyColumns; ++column)
        xs[column] = std::min(gridColumnEdge(column), grid.right() - 1) + 0.5;
    std::array<qreal, LabelRows + 1> ys{};
    for (int row = 0; row <= LabelRows; ++row)
        ys[row] = std::min(gridRowEdge(row), grid.bottom() - 1) + 0.5;

    painter.setPen(QPen(scheme.stripRule, 1.0, Qt::SolidLine, Qt::SquareCap));
    for (const qreal x : xs)
        painter.drawLine(QPointF(x, ys.front()), QPointF(x, ys.back()));
    for (const qreal y : ys)
        painter.drawLine(QPointF(xs.front(), y), QPointF(xs.back(), y));
}

QColor keyColour(const FaceScheme &scheme, KeyKind kind)
{
    switch (kind) {
    case KeyKind::Digit:
        return scheme.digitFace;
    case KeyKind::Shift:
        return scheme.shiftFace;
    case KeyKind::Mode:
        return kit::shade(scheme.keyFace, 80);
    case KeyKind::Function:
        break;
    }
    return scheme.keyFace;
}

void paintKey(QPainter &painter, const QRectF &box, const Key &key, const FaceScheme &scheme)
{
    const QColor face = keyColour(scheme, key.kind);
    const qreal radius = key.kind == KeyKind::Mode ? 3 : 4;

    // Shadow below, then the key body with light falling from above.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawRoundedRect(box.translated(0, 2), radius, radius);

    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0.0, kit::shade(face, 135));
    body.setColorAt(0.35, face);
    body.setColorAt(1.0, kit::shade(face, 80));
    painter.setPen(QPen(kit::shade(face, 55), 1.0));
    painter.setBrush(body);
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    const QString caption = QString::fromUtf8(key.face);
    // Digits and operator signs are single characters and get the large type.
    const bool single = caption.size() == 1;
    const QColor text = key.kind == KeyKind::Digit ? scheme.digitText : scheme.keyText;
    kit::drawCentredText(painter, box, caption, kit::sansFont(single ? 16 : 10), text);
}

void paintKeyboard(QPainter &painter, const FaceScheme &scheme)
{
    for (int row = 0; row < KeyRows; ++row) {
        for (int column = 0; column < KeyColumns; ++column) {
            const Key &key = Keyboard[row][column];
            kit::drawCentredText(painter, keyLabelBox(row, column), QString::fromUtf8(key.above),
                                 kit::sansFont(9), scheme.shiftLabel);
            paintKey(painter, keyBox(row, column), key, scheme);
        }
    }
}

void paintModelLine(QPainter &painter, const FaceScheme &scheme)
{
    QFont font = kit::sansFont(13, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    painter.setFont(font);
    painter.setPen(scheme.modelText);
    const QRectF line(KeyboardMargin, BottomFaceHeight - 26, FaceWidth - 2 * KeyboardMargin, 20);
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, scheme.modelName);
}

} // namespace

FaceScheme classicScheme()
{
    FaceScheme scheme;
    scheme.panel = QColor(110, 18, 22);
    scheme.panelShine = QColor(150, 40, 40);
    scheme.bezel = QColor(40, 36, 36);
    scheme.display = QColor(8, 8, 8);
    scheme.displayText = QColor(214, 220, 204);
    scheme.brand = QColor(236, 200, 150);
    scheme.strip = QColor(30, 26, 26);
    scheme.stripRule = QColor(235, 130, 30);
    scheme.keyboard = QColor(38, 34, 34);
    scheme.keyFace = QColor(70, 64, 62);
    scheme.keyText = QColor(245, 245, 240);
    scheme.digitFace = QColor(200, 194, 182);
    scheme.digitText = QColor(30, 30, 30);
    scheme.shiftFace = QColor(235, 130, 30);
    scheme.shiftLabel = QColor(240, 150, 50);
    scheme.modelText = QColor(220, 205, 180);
    scheme.brandText = QStringLiteral("KORVEX");
    scheme.modelName = QStringLiteral("KORVEX 41");
    return scheme;
}

QImage drawTopFace(const FaceScheme &scheme)
{
    QImage image = kit::newCanvas(FaceWidth, TopFaceHeight, 1, scheme.panel);
    QPainter painter(&image);
    kit::prepare(painter);
    paintPlate(painter, QRectF(0, 0, FaceWidth, TopStripTop), scheme.panel, scheme.panelShine);
    paintBrand(painter, scheme);
    paintDisplay(painter, scheme);
    paintLabelStrip(painter, scheme);
    return image;
}

QImage drawBottomFace(const FaceScheme &scheme)
{
    QImage image = kit::newCanvas(FaceWidth, BottomFaceHeight, 1, scheme.keyboard);
    QPainter painter(&image);
    kit::prepare(painter);
    paintPlate(painter, QRectF(0, 0, FaceWidth, BottomFaceHeight), scheme.keyboard,
               kit::shade(scheme.keyboard, 120));
    paintKeyboard(painter, scheme);
    paintModelLine(painter, scheme);
    return image;
}

} // namespace picture_drawing

namespace picture_drawing {

std::vector<FaceRegion> topFaceRegions()
{
    std::vector<FaceRegion> regions{{QStringLiteral("display"), displayWindow().toRect()}};
    for (int row = 0; row < LabelRows; ++row)
        for (int column = 0; column < KeyColumns; ++column)
            regions.push_back({QStringLiteral("label%1").arg(row * KeyColumns + column + 1),
                               labelCell(row, column).toRect()});
    return regions;
}

std::vector<FaceRegion> bottomFaceRegions()
{
    std::vector<FaceRegion> regions;
    for (int row = 0; row < KeyRows; ++row)
        for (int column = 0; column < KeyColumns; ++column)
            regions.push_back({QStringLiteral("r%1c%2").arg(row + 1).arg(column + 1),
                               keyBox(row, column).toRect()});
    return regions;
}

} // namespace picture_drawing
