#pragma once

#include <cstdint>
#include <optional>

#include "controls/control_id.h"

namespace ui {

// What one row of the layout table (ui/layout.h) says of its control. Places
// and sizes are in twips from the container's inner top-left corner.
namespace layout {

// The kind of a control; its widget class follows from it (ui/layout_builder.h).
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
    Directory_Picker,
};

// The kinds that hold other controls.
constexpr bool Holds_Controls(Kind kind)
{
    return kind == Kind::Picture_Box || kind == Kind::Frame;
}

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
};

// The control that holds a control; none for a control on the window itself.
using Container = std::optional<controls::Control_Id>;
inline constexpr Container On_Window = std::nullopt;

struct Control_Spec {
    controls::Control_Id id;
    Kind kind;
    Container container;
    int left, top, width, height; // twips, as stored
    bool visible;
    int tab_index;
    const char *caption; // caption or text; nullptr: none
    Colour background;
    Colour fore;
    Font_Spec font;
    Border border;
    unsigned flags;
    Pointer pointer;
    const char *picture; // picture resource, nullptr: none

    constexpr bool Has(Flag flag) const { return (flags & flag) != 0; }
};

} // namespace layout

} // namespace ui
