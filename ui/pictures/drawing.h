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
struct Face_Scheme {
    QColor panel;        // the plate around the display
    QColor panel_shine;  // lighter tone of the plate, for its top edge
    QColor bezel;        // the frame round the display window
    QColor display;      // the display window
    QColor display_text; // the digits shown in the display
    QColor brand;        // brand lettering on the plate
    QColor strip;        // the label strip under the display
    QColor strip_rule;   // the rules of the label strip
    QColor keyboard;     // the keyboard plate
    QColor key_face;     // function keys
    QColor key_text;     // lettering on the function keys
    QColor digit_face;   // digit keys
    QColor digit_text;   // lettering on the digit keys
    QColor shift_face;   // the shift key
    QColor shift_label;  // the shifted functions printed above the keys
    QColor model_text;   // the model line
    QString brand_text;
    QString model_name;
};

// The dark red face with orange rules that the window shows by default.
Face_Scheme Classic_Scheme();

inline constexpr int Face_Width = 354;
inline constexpr int Top_Face_Height = 170;
inline constexpr int Bottom_Face_Height = 458;
// The label strip fills the lowest rows of the top face.
inline constexpr int Top_Strip_Top = 97;

// A scale of 2 draws the face with twice the pixels each way, as the
// window's own pictures below; a skin's pictures come at a scale of 1.
QImage Draw_Top_Face(const Face_Scheme &scheme, int scale = 1);    // Face_Width x Top_Face_Height
QImage Draw_Bottom_Face(const Face_Scheme &scheme, int scale = 1); // Face_Width x Bottom_Face_Height

// A named area of a face picture, in its pixels: the display, a label cell, a key.
struct Face_Region {
    QString name;
    QRect rect;
};
// The areas of the top face: the display window, then the label cells row by row.
std::vector<Face_Region> Top_Face_Regions();
// The keys of the bottom face, row by row, named "r<row>c<column>" from 1.
std::vector<Face_Region> Bottom_Face_Regions();

// The window's own pictures. Sizes are in picture pixels, as the form
// places them; a scale of 2 draws the same picture with twice the pixels each
// way, for screens of twice the density (the image's device pixel ratio is
// the scale).
QImage Draw_Save_Button(const QString &caption, int scale = 1); // 120 x 24
QImage Draw_Ok_Button(int scale = 1);                           // 42 x 24
QImage Draw_Cancel_Button(int scale = 1);                       // 42 x 24
QImage Draw_About_Button(int scale = 1);                        // 32 x 28
QImage Draw_Close_Button(int scale = 1);                        // 13 x 13
QImage Draw_Padlock(bool closed, int scale = 1);                // 48 x 48
QImage Draw_Flag(int scale = 1);                                // 32 x 21
// The program's mark, a calculator keypad beside a kitchen blender, at any
// square size; fewer pixels drop the fine detail.
QImage Draw_Program_Mark(int size, int scale = 1);
QImage Draw_About_Picture(int scale = 1); // 48 x 48
// 32 x 32, transparent background. The pointer is laid out pixel by pixel,
// once for each scale it comes in: 1 or 2.
QImage Draw_Hand_Pointer(int scale = 1);

// Every picture of the window under the file name it is embedded with. The
// pictures drawn for screens of twice the density follow the usual naming:
// "name@2x.png" beside "name.png".
struct Named_Picture {
    QString file_name;
    QImage image;
};
std::vector<Named_Picture> Window_Pictures();

// The program's mark at every size a desktop asks of an application icon
// (16 to 256 pixels), each under its place in an icon theme:
// "<size>x<size>/apps/<iconName>.png".
std::vector<Named_Picture> Theme_Icons(const QString &iconName);

} // namespace picture_drawing
