#pragma once
#include "ui/twips.h"

namespace ui {

// What the window's form does not hold: the window's outer place and size,
// kept in twips as the window has always measured them, and the places that
// change with the height or at start-up. The form holds every control's
// place in pixels.
namespace window_geometry {

// A place and size in twips.
struct Twips_Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Twips_Rect &other) const
    {
        return left == other.left && top == other.top && width == other.width && height == other.height;
    }
};

// The outer width start-up gives the window, which hides the panels' place
// in the form (right of the window as it works), and the left at which it
// puts both panels, over the right-hand side, in twips.
inline constexpr int Working_Width = 10905;
inline constexpr int Panel_Left = 5550;

// The window frame assumed when the outer twips become the inner area: the
// platform's real frame varies, so one nominal frame (borders of 4 pixels, a
// title bar of 23) keeps the layout fixed.
struct Frame_Size {
    int width;
    int height;
};
inline constexpr Frame_Size Window_Frame{Twips(2 * 4), Twips(23 + 2 * 4)};

// Each height: the bottom picture's top inside the preview and the
// preview's height, in pixels, and the window's outer height in twips. The
// short height moves the bottom picture up over the lower strip of the top
// picture; the form holds the short one.
struct Height_Geometry {
    int bottom_picture_top;
    int preview_height;
    int window_height;
};
inline constexpr Height_Geometry Short_Height{97, 555, 9000};
inline constexpr Height_Geometry Full_Height{170, 628, 10100};

} // namespace window_geometry

} // namespace ui
