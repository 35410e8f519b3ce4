#pragma once

class QWidget;

namespace ui {

// Places and sizes of the window's controls in twips, measured from the inner
// top-left corner of the container (inside a picture box's border). Twips
// are kept with the control, so a value set is read back exactly; a control
// that was resized or moved in pixels since (a label that sizes itself to its
// caption, say) reads back as its pixels in twips.
namespace layout {

struct Twips_Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Twips_Rect &other) const
    {
        return left == other.left && top == other.top && width == other.width
            && height == other.height;
    }
};

Twips_Rect Geometry(const QWidget *control);
void Set_Geometry(QWidget *control, const Twips_Rect &rect);
void Set_Left(QWidget *control, int left);
void Set_Top(QWidget *control, int top);
void Set_Height(QWidget *control, int height);

} // namespace layout

} // namespace ui
