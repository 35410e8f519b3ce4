#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "controls/control_id.h"
#include "ui/layout_row.h"
#include "ui/pictures/pictures.h"
#include "ui/twips.h"

namespace ui {

// The window's layout as data: one row per control, in stored order, each
// container before the controls it holds. That order is also the stacking
// order (first in front, labels behind the other controls of their
// container); the identities may be listed in any order. A row gives the control's
// identity (which names it), its kind (and so its class), its container,
// its place in twips and its look; each group of controls (ui/groups/)
// builds its own rows with ui/layout_builder.h. A caption that follows the
// language is the language table's alone: the window shows it once the
// language is applied, before it is first shown.
namespace layout {

inline constexpr const char *Window_Name = "Skinner";

namespace colours {

inline constexpr Colour Lavender = 0x00FFC0C0u;
inline constexpr Colour System_Window = 0x80000005u;
inline constexpr Colour System_Text = 0x80000008u;
inline constexpr Colour Dark_Grey = 0x00404040u;
inline constexpr Colour White = 0x00FFFFFFu;
inline constexpr Colour Red = 0x000000FFu;
inline constexpr Colour Grey = 0x00808080u;
inline constexpr Colour Pale_Yellow = 0x0080FFFFu;

} // namespace colours

namespace table {

using Id = controls::Control_Id;
using K = Kind;
using B = Border;
using P = Pointer;
using namespace colours;

inline constexpr Font_Spec Default_Font{};
inline constexpr const char *Sans = "MS Sans Serif";

// Two lines, each short enough for the narrow box beside the About picture,
// of names only, so that it reads the same in both languages.
inline constexpr const char *Credit_Line = "Quarvel\nQt 6 Widgets";

} // namespace table

// Every control, in stored order.
// clang-format off
inline constexpr std::array<Control_Spec, controls::Control_Count> Controls = [] {
    using namespace table;
    return std::array<Control_Spec, controls::Control_Count>{{
        // identity, kind               container           left   top    width height visible tab caption
        //   background      fore          font                      border         flags                                pointer     picture
        {Id::Language_Button, K::Picture_Button, On_Window,          10200, 600,   510,  345,  true,  51, nullptr,
            System_Window,  System_Text,  Default_Font,             B::Line,       No_Flags,                            P::Default, pictures::Flag},
        {Id::Directory_Panel, K::Picture_Box,    On_Window,          0,     1160,  5115, 7255, false, 42, nullptr,
            Lavender,       Default_Colour, Default_Font,           B::Sunken,     No_Flags,                            P::Default, nullptr},
        {Id::Directory_Cancel_Button, K::Picture_Button, Id::Directory_Panel, 2800,  5200,  630,  360,  true,  47, nullptr,
            System_Window,  System_Text,  Default_Font,             B::None,       No_Flags,                            P::Hand,    pictures::Cancel_Button},
        {Id::Directory_Ok_Button, K::Picture_Button, Id::Directory_Panel, 1600,  5200,  630,  360,  true,  46, nullptr,
            System_Window,  System_Text,  Default_Font,             B::None,       No_Flags,                            P::Hand,    pictures::Ok_Button},
        {Id::Directory_List, K::Directory_Picker,Id::Directory_Panel, 1100,  1560,  2865, 2955, true,  45, nullptr,
            Default_Colour, Default_Colour, Default_Font,           B::Sunken,     No_Flags,                            P::Default, nullptr},
        {Id::Drive_Box, K::Drive_Picker,   Id::Directory_Panel, 1100,  1020,  2865, 315,  true,  44, nullptr,
            Default_Colour, Default_Colour, Default_Font,           B::Sunken,     No_Flags,                            P::Default, nullptr},
        {Id::Directory_Heading, K::Label,          Id::Directory_Panel, 90,    150,   2220, 240,  true,  43, nullptr,
            Transparent,    White,        {Sans, 9.75, true},       B::None,       Sizes_To_Caption,                    P::Default, nullptr},
        {Id::Preview, K::Picture_Box,    On_Window,          120,   120,   5310, 8320, true,  39, nullptr,
            System_Window,  System_Text,  Default_Font,             B::None,       No_Flags,                            P::Default, nullptr},
        {Id::Bottom_Preview, K::Picture_Box,    Id::Preview,        0,     1450,  5310, 6870, true,  41, nullptr,
            System_Window,  System_Text,  Default_Font,             B::None,       No_Flags,                            P::Default, pictures::Bottom_Face},
        {Id::Top_Preview, K::Picture_Box,    Id::Preview,        0,     0,     5310, 2550, true,  40, nullptr,
            System_Window,  System_Text,  Default_Font,             B::None,       No_Flags,                            P::Default, pictures::Top_Face},
        {Id::Link_Button, K::Picture_Button, On_Window,          5550,  3990,  750,  750,  true,  38, nullptr,
            System_Window,  System_Text,  Default_Font,             B::Line,       Sizes_To_Picture | Checkable,        P::Hand,    pictures::Padlock_Open},
        {Id::Directory_Button, K::Picture_Button, On_Window,          5700,  150,   960,  960,  true,  12, nullptr,
            System_Window,  System_Text,  Default_Font,             B::None,       No_Flags,                            P::Hand,    pictures::Logo},
        {Id::Height_Group, K::Frame,          On_Window,          5700,  1060,  4845, 450,  true,  31, nullptr,
            Lavender,       Default_Colour, Default_Font,           B::Frame_Line, No_Flags,                            P::Default, nullptr},
        {Id::Full_Height_Option, K::Option_Button,  Id::Height_Group,   3000,  180,   1000, 195,  true,  33, nullptr,
            Lavender,       Default_Colour, {Sans, 8.25, true},     B::Own,        Selected,                            P::Hand,    nullptr},
        {Id::Short_Height_Option, K::Option_Button,  Id::Height_Group,   1650,  180,   1200, 195,  true,  32, nullptr,
            Lavender,       Default_Colour, {Sans, 8.25, true},     B::Own,        No_Flags,                            P::Hand,    nullptr},
        {Id::Height_Key_Label, K::Label,          Id::Height_Group,   4170,  170,   540,  195,  true,  35, "[ALT Y]",
            Transparent,    Default_Colour, Default_Font,           B::None,       No_Flags,                            P::Default, nullptr},
        {Id::Height_Heading, K::Label,          Id::Height_Group,   300,   180,   1000, 195,  true,  34, nullptr,
            Transparent,    Default_Colour, {Sans, 8.25, true},     B::None,       No_Flags,                            P::Default, nullptr},
        {Id::Top_Group, K::Frame,          On_Window,          5700,  1500,  4845, 2900, true,  2,  nullptr,
            Lavender,       Default_Colour, Default_Font,           B::Frame_Line, No_Flags,                            P::Default, nullptr},
        {Id::Top_List, K::List_Box,       Id::Top_Group,      2475,  300,   1995, 2400, true,  6,  nullptr,
            Default_Colour, Default_Colour, Default_Font,           B::Sunken,     No_Flags,                            P::Hand,    nullptr},
        {Id::Top_Prior_Button, K::Command_Button, Id::Top_Group,      300,   1200,  765,  345,  true,  5,  nullptr,
            Default_Colour, Default_Colour, Default_Font,           B::Own,        No_Flags,                            P::Hand,    nullptr},
        {Id::Top_Next_Button, K::Command_Button, Id::Top_Group,      1460,  1200,  765,  345,  true,  4,  nullptr,
            Default_Colour, Default_Colour, Default_Font,           B::Own,        No_Flags,                            P::Hand,    nullptr},
        {Id::Top_Heading, K::Label,          Id::Top_Group,      300,   400,   1600, 300,  true,  13, nullptr,
            Transparent,    System_Text,  {Sans, 12, true},         B::None,       No_Flags,                            P::Default, nullptr},
        {Id::Top_Name_Label, K::Label,          Id::Top_Group,      300,   800,   1900, 285,  true,  7,  "Classic",
            Default_Colour, Default_Colour, {Sans, 9.75, true},     B::Sunken,     No_Flags,                            P::Default, nullptr},
        {Id::About_Button, K::Picture_Button, On_Window,          10260, 40,    480,  420,  true,  30, nullptr,
            System_Window,  System_Text,  Default_Font,             B::None,       Sizes_To_Picture,                    P::Hand,    pictures::About_Button},
        {Id::About_Panel, K::Picture_Box,    On_Window,          10300, 1160,  5115, 7255, false, 21, nullptr,
            Dark_Grey,      System_Text,  Default_Font,             B::None,       No_Flags,                            P::Default, nullptr},
        {Id::About_Calculator_Picture, K::Picture_Box,    Id::About_Panel,    1155,  5295,  720,  720,  true,  23, nullptr,
            System_Window,  System_Text,  Default_Font,             B::None,       Sizes_To_Picture,                    P::Default, pictures::About_Picture},
        {Id::About_Close_Button, K::Picture_Button, Id::About_Panel,    4890,  30,    195,  195,  true,  22, nullptr,
            System_Window,  System_Text,  Default_Font,             B::None,       Sizes_To_Picture,                    P::Hand,    pictures::Close_Button},
        {Id::Version_Label, K::Label,          Id::About_Panel,    180,   4695,  4800, 525,  true,  29, "Version %1",
            Transparent,    White,        {Sans, 12, false},        B::None,       Centred,                             P::Default, nullptr},
        {Id::About_Credit_Label, K::Label,          Id::About_Panel,    2205,  5445,  1605, 555,  true,  28, Credit_Line,
            Transparent,    White,        {Sans, 8.25, true},       B::None,       Centred,                             P::Default, nullptr},
        {Id::About_Emulator_Line, K::Label,          Id::About_Panel,    450,   3915,  4365, 240,  true,  27, nullptr,
            Transparent,    White,        {Sans, 9.75, false},      B::None,       Centred,                             P::Default, nullptr},
        {Id::About_Korvex_Label, K::Label,          Id::About_Panel,    975,   2415,  3255, 705,  true,  26, "Korvex",
            Transparent,    Red,          {"Arial", 36, true},      B::None,       Centred,                             P::Default, nullptr},
        {Id::About_Heading, K::Label,          Id::About_Panel,    90,    150,   2490, 240,  true,  25, nullptr,
            Transparent,    White,        {Sans, 9.75, true},       B::None,       Sizes_To_Caption,                    P::Default, nullptr},
        {Id::About_Mixer_Line, K::Label,          Id::About_Panel,    825,   1515,  3525, 555,  true,  24, nullptr,
            Transparent,    Red,          {"Arial", 24, true},      B::None,       Centred | Sizes_To_Caption,          P::Default, nullptr},
        {Id::Save_Group, K::Frame,          On_Window,          5700,  7280,  4875, 1120, true,  17, nullptr,
            Lavender,       Default_Colour, Default_Font,           B::Frame_Line, Accepts_Drops,                       P::Default, nullptr},
        {Id::Save_Button, K::Picture_Button, Id::Save_Group,     1500,  620,   1800, 360,  true,  20, nullptr,
            System_Window,  System_Text,  Default_Font,             B::None,       No_Flags,                            P::Hand,    pictures::Save_Button_En},
        {Id::Name_Field, K::Text_Field,     Id::Save_Group,     2475,  190,   1935, 285,  true,  18, "Mixed_001",
            Default_Colour, Default_Colour, Default_Font,           B::Sunken,     No_Flags,                            P::Default, nullptr},
        {Id::Name_Heading, K::Label,          Id::Save_Group,     330,   200,   1995, 285,  true,  19, nullptr,
            Transparent,    Default_Colour, {Sans, 9.75, true},     B::None,       No_Flags,                            P::Default, nullptr},
        {Id::Bottom_Group, K::Frame,          On_Window,          5700,  4380,  4845, 2900, true,  3,  nullptr,
            Lavender,       Default_Colour, Default_Font,           B::Frame_Line, No_Flags,                            P::Default, nullptr},
        {Id::Bottom_List, K::List_Box,       Id::Bottom_Group,   2475,  300,   1995, 2400, true,  10, nullptr,
            Default_Colour, Default_Colour, Default_Font,           B::Sunken,     No_Flags,                            P::Hand,    nullptr},
        {Id::Bottom_Prior_Button, K::Command_Button, Id::Bottom_Group,   300,   1200,  765,  345,  true,  9,  nullptr,
            Default_Colour, Default_Colour, Default_Font,           B::Own,        No_Flags,                            P::Hand,    nullptr},
        {Id::Bottom_Next_Button, K::Command_Button, Id::Bottom_Group,   1460,  1200,  765,  345,  true,  8,  nullptr,
            Default_Colour, Default_Colour, Default_Font,           B::Own,        No_Flags,                            P::Hand,    nullptr},
        {Id::Bottom_Heading, K::Label,          Id::Bottom_Group,   300,   400,   1600, 300,  true,  14, nullptr,
            Transparent,    System_Text,  {Sans, 12, true},         B::None,       No_Flags,                            P::Default, nullptr},
        {Id::Bottom_Name_Label, K::Label,          Id::Bottom_Group,   300,   800,   1900, 285,  true,  11, "Classic",
            Default_Colour, Default_Colour, {Sans, 9.75, true},     B::Sunken,     No_Flags,                            P::Default, nullptr},
        {Id::Hint_Label, K::Label,          On_Window,          6710,  830,   1800, 255,  false, 48, nullptr,
            Pale_Yellow,    Default_Colour, Default_Font,           B::Sunken,     No_Flags,                            P::Default, nullptr},
        {Id::Title_Label, K::Label,          On_Window,          6800,  400,   3400, 400,  true,  15, "Korvex Skins Mixer",
            Transparent,    Default_Colour, {Sans, 18, true},       B::None,       No_Flags,                            P::Default, nullptr},

    }};
}();
// clang-format on

// Where each identity's row stands in the table; Controls.size() for an
// identity without a row, which the checks below refuse.
inline constexpr std::array<std::size_t, controls::Control_Count> Row_Places = [] {
    std::array<std::size_t, controls::Control_Count> places{};
    for (std::size_t &place : places)
        place = Controls.size();
    for (std::size_t place = 0; place < Controls.size(); ++place)
        places[static_cast<std::size_t>(Controls[place].id)] = place;
    return places;
}();

// The place of a control's row in the table, which is its place in the stacking.
constexpr std::size_t Place_Of(controls::Control_Id id)
{
    return Row_Places[static_cast<std::size_t>(id)];
}

// The row of a control.
constexpr const Control_Spec &Row_Of(controls::Control_Id id)
{
    return Controls[Place_Of(id)];
}

// The row of the control of that name; nullptr when there is none.
constexpr const Control_Spec *Find_Control(std::string_view name)
{
    for (const Control_Spec &control : Controls) {
        if (name == controls::Name_Of(control.id))
            return &control;
    }
    return nullptr;
}

namespace checks {

// Every identity has a row; as there are as many rows as identities, none
// has two.
constexpr bool Every_Identity_Has_A_Row()
{
    for (std::size_t place : Row_Places) {
        if (place == Controls.size())
            return false;
    }
    return true;
}

static_assert(Every_Identity_Has_A_Row(), "each identity needs its one row");

// A row's container is a control that holds others, stored before it.
constexpr bool Every_Container_In_Place()
{
    for (std::size_t place = 0; place < Controls.size(); ++place) {
        const Container &container = Controls[place].container;
        if (container && (Place_Of(*container) >= place || !Holds_Controls(Row_Of(*container).kind)))
            return false;
    }
    return true;
}

static_assert(Every_Container_In_Place(),
              "each row's container holds controls and stands before it");

} // namespace checks

// The window itself: its caption, its background, the inner area as laid
// out, in twips, wide enough for the About panel's stored place, which it
// has until start-up gives it its working outer width, and the left at which
// start-up places both panels, over the right-hand side.
struct Window_Spec {
    const char *caption;
    Colour background;
    int inner_width;
    int inner_height;
    int working_width;
    int panel_left;
};
inline constexpr Window_Spec Window{"Korvex Skins Mixer", colours::Lavender, 15240, 8655, 10905, 5550};

// The title's drop shadow, painted on the window behind every control: the
// title's caption in its font, moved right and down by `offset` twips.
struct Shadow_Spec {
    int offset;
    Colour colour;
};
inline constexpr Shadow_Spec Title_Shadow{40, colours::Grey};

// The window frame assumed when the outer twips become the inner area: the
// platform's real frame varies, so one nominal frame (borders of 4 pixels, a
// title bar of 23) keeps the layout fixed.
struct Frame_Size {
    int width;
    int height;
};
inline constexpr Frame_Size Window_Frame{Twips(2 * 4), Twips(23 + 2 * 4)};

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
