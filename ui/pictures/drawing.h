#pragma once
#include <vector>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

// Draws the window's pictures and the faces of the sample skins.
// Every function paints a new image from scratch, the same pixels on every run.
namespace picture_drawing {

// The colours and words of a calculator face. The default face of the window
// and every sample skin are drawn from one of these.
struct FaceScheme {
    QColor panel;        // the plate around the display
    QColor panelShine;   // lighter tone of the plate, for its top edge
    QColor bezel;        // the frame round the display window
    QColor display;      // the display window
    QColor displayText;  // the digits shown in the display
    QColor brand;        // brand lettering on the plate
    QColor strip;        // the label strip under the display
    QColor stripRule;    // the rules of the label strip
    QColor keyboard;     // the keyboard plate
    QColor keyFace;      // function keys
    QColor keyText;      // lettering on the function keys
    QColor digitFace;    // digit keys
    QColor digitText;    // lettering on the digit keys
    QColor shiftFace;    // the shift key
    QColor shiftLabel;   // the shifted functions printed above the keys
    QColor modelText;    // the model line
    QString brandText;
    QString modelName;
};

// The dark red face with orange rules that the window shows by default.
FaceScheme classicScheme();

inline constexpr int FaceWidth = 354;
inline constexpr int TopFaceHeight = 170;
inline constexpr int BottomFaceHeight = 458;
// The label strip fills the lowest rows of the top face.
inline constexpr int TopStripTop = 97;

QImage drawTopFace(const FaceScheme &scheme);     // FaceWidth x TopFaceHeight
QImage drawBottomFace(const FaceScheme &scheme);  // FaceWidth x BottomFaceHeight

// A named area of a face picture, in its pixels: the display, a label cell, a key.
struct FaceRegion {
    QString name;
    QRect rect;
};
// The areas of the top face: the display window, then the label cells row by row.
std::vector<FaceRegion> topFaceRegions();
// The keys of the bottom face, row by row, named "r<row>c<column>" from 1.
std::vector<FaceRegion> bottomFaceRegions();

// The window's own pictures. Sizes are in picture pixels, as the layout
// places them; a scale of 2 draws the same picture with twice the pixels each
// way, for screens of twice the density (the image's device pixel ratio is
// the scale).
QImage drawSaveButton(const QString &caption, int scale = 1); // 120 x 24
QImage drawOkButton(int scale = 1);                           // 42 x 24
QImage drawCancelButton(int scale = 1);                       // 42 x 24
QImage drawAboutButton(int scale = 1);                        // 32 x 28
QImage drawCloseButton(int scale = 1);                        // 13 x 13
QImage drawPadlock(bool closed, int scale = 1);               // 48 x 48
QImage drawFlag(int scale = 1);                               // 32 x 21
// The program's mark, a calculator keypad beside a kitchen blender, at any
// square size; fewer pixels drop the fine detail.
QImage drawProgramMark(int size, int scale = 1);
QImage drawAboutPicture(int scale = 1);                       // 48 x 48
// 32 x 32, transparent background. The pointer is laid out pixel by pixel,
// once for each scale it comes in: 1 or 2.
QImage drawHandPointer(int scale = 1);

// Every picture of the window under the file name it is embedded with. The
// pictures drawn for screens of twice the density follow the usual naming:
// "name@2x.png" beside "name.png".
struct NamedPicture {
    QString fileName;
    QImage image;
};
std::vector<NamedPicture> windowPictures();

// The program's mark at every size a desktop asks of an application icon
// (16 to 256 pixels), each under its place in an icon theme:
// "<size>x<size>/apps/<iconName>.png".
std::vector<NamedPicture> themeIcons(const QString &iconName);

} // namespace picture_drawing
