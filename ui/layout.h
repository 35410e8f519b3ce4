#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "controls/control_id.h"

namespace ui {

// The window's layout as data: one row per control, in the stored order,
// each container followed by the controls it holds. That order is also the
// stacking order (first in front, labels behind the other controls of their
// container). Places and sizes are in twips from the container's inner
// top-left corner.
namespace layout {

inline constexpr const char *Window_Name = "Skinner";

enum class Kind {
    Picture_Box,    // shows a picture, or holds controls; never a tab stop
    Picture_Button, // a picture that acts as a button
    Label,
    Frame,
    List_Box,
    Command_Button,
    Option_Button,
    Text_Field,
    Drive_Picker,
    Dir_Picker,
};

enum class Border {
    Own,        // the kind's ordinary look
    None,
    Line,       // flat, one pixel
    Sunken,     // the platform's sunken 3D border
    Frame_Line, // a frame's etched line
};

enum class Pointer { Default, Hand };

// Colours as 32-bit values: &H00BBGGRR& is a fixed colour, &H800000nn& the
// platform's system colour nn. Two values outside that range mark the kind's
// standard colour and a transparent label.
using Colour = std::uint32_t;
inline constexpr Colour Default_Colour = 0xFFFFFFFFu;
inline constexpr Colour Transparent = 0xFFFFFFFEu;

// A face of nullptr means the standard font of the window's controls.
struct Font_Spec {
    const char *face = nullptr;
    double points = 0;
    bool bold = false;
};

// The standard font: the layout's own face at its standard size, so that
// captions laid out for it ("[ALT Y]", the hover hint) fit their boxes
// whatever the platform's default font.
inline constexpr Font_Spec Standard_Font{"MS Sans Serif", 8.25, false};

enum Flag : unsigned {
    No_Flags = 0,
    Sizes_To_Caption = 1u << 0,
    Sizes_To_Picture = 1u << 1,
    Centred = 1u << 2,
    Selected = 1u << 3,
    Accepts_Drops = 1u << 4,
    // A picture button that stays pressed or not: the padlock.
    Checkable = 1u << 5,
    // Reached by its access key alone: it lies out of sight, so Tab passes it.
    Key_Only = 1u << 6,
    // Never seen by the user (a store out of sight, a label's drop shadow):
    // assistive tools do not find it.
    Unread = 1u << 7,
};

struct Control_Spec {
    controls::Control_Id id;
    const char *name; // the control's name, e.g. "Lang(1)", "Option1(0)"
    Kind kind;
    const char *container;
    int left, top, width, height; // twips, as stored
    bool visible;
    int tab_index;
    const char *caption; // caption, text or (file list) pattern; nullptr: none
    Colour background;
    Colour fore;
    Font_Spec font;
    Border border;
    unsigned flags;
    Pointer pointer;
    const char *picture; // picture resource, nullptr: none

    bool has(Flag flag) const { return (flags & flag) != 0; }
};

// Every control, in stored order.
const std::vector<Control_Spec> &Controls();

// The row of a control; every identity has one.
const Control_Spec &Spec_Of(controls::Control_Id id);

// The row of the control of that name; nullptr when there is none.
const Control_Spec *Find_Control(std::string_view name);

// The window itself: its caption, its background and the inner area as laid
// out, in twips, which it has until start-up gives it its working size.
struct Window_Spec {
    const char *caption;
    Colour background;
    int inner_width;
    int inner_height;
};
inline constexpr Window_Spec Window{"Korvex Skins Mixer", 0x00FFC0C0u, 15240, 8655};

// Geometry of the two heights, in twips: the bottom picture's top inside the
// preview, the preview's height and the window's outer height. The short
// height moves the bottom picture up over the lower strip of the top picture.
struct Height_Geometry {
    int bottom_picture_top;
    int preview_height;
    int window_height;
};
inline constexpr Height_Geometry Short_Height{1450, 8320, 9000};
inline constexpr Height_Geometry Full_Height{2550, 9420, 10100};

} // namespace layout

} // namespace ui
