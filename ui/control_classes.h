#pragma once

#include "controls/control_id.h"

namespace ui {

// The class that shows each control of the window, in the identities' order.
// The window holds each control in a member of its identity's name, typed by
// this class. Plain C++: the classes are named, never used.
#define QUARVEL_WINDOW_CONTROLS(X) \
    X(Language_Button, Picture_Button) \
    X(French_Save_Picture, Picture_Box) \
    X(English_Save_Picture, Picture_Box) \
    X(Directory_Panel, Picture_Box) \
    X(Directory_Cancel_Button, Picture_Button) \
    X(Directory_Ok_Button, Picture_Button) \
    X(Directory_List, Directory_Picker) \
    X(Drive_Box, Drive_Picker) \
    X(Directory_Heading, Label) \
    X(Preview, Picture_Box) \
    X(Bottom_Preview, Picture_Box) \
    X(Top_Preview, Picture_Box) \
    X(Link_Button, Picture_Button) \
    X(Closed_Padlock_Picture, Picture_Box) \
    X(Open_Padlock_Picture, Picture_Box) \
    X(Directory_Button, Picture_Button) \
    X(Height_Group, Frame) \
    X(Full_Height_Option, QRadioButton) \
    X(Short_Height_Option, QRadioButton) \
    X(Height_Key_Label, Label) \
    X(Height_Heading, Label) \
    X(Top_Group, Frame) \
    X(Top_List, QListView) \
    X(Top_Prior_Button, Command_Button) \
    X(Top_Next_Button, Command_Button) \
    X(Top_Heading, Label) \
    X(Top_Name_Label, Label) \
    X(About_Button, Picture_Button) \
    X(About_Panel, Picture_Box) \
    X(About_Calculator_Picture, Picture_Box) \
    X(About_Close_Button, Picture_Button) \
    X(Version_Label, Label) \
    X(About_Credit_Label, Label) \
    X(About_Emulator_Line, Label) \
    X(About_Korvex_Label, Label) \
    X(About_Heading, Label) \
    X(About_Mixer_Line, Label) \
    X(Save_Group, Frame) \
    X(Save_Button, Picture_Button) \
    X(Name_Field, QLineEdit) \
    X(Name_Heading, Label) \
    X(Bottom_Group, Frame) \
    X(Bottom_List, QListView) \
    X(Bottom_Prior_Button, Command_Button) \
    X(Bottom_Next_Button, Command_Button) \
    X(Bottom_Heading, Label) \
    X(Bottom_Name_Label, Label) \
    X(Height_Key_Button, Command_Button) \
    X(Hint_Label, Label) \
    X(Title_Label, Label) \
    X(Title_Shadow_Label, Label)

namespace control_classes {

// The list above names every identity once, in the identities' own order.
inline constexpr controls::Control_Id Listed[] = {
#define QUARVEL_LISTED_ID(name, widget_class) controls::Control_Id::name,
    QUARVEL_WINDOW_CONTROLS(QUARVEL_LISTED_ID)
#undef QUARVEL_LISTED_ID
};

constexpr bool In_Identity_Order()
{
    for (int i = 0; i < controls::Control_Count; ++i) {
        if (Listed[i] != static_cast<controls::Control_Id>(i))
            return false;
    }
    return true;
}

static_assert(sizeof Listed / sizeof Listed[0] == controls::Control_Count && In_Identity_Order(),
              "every control identity needs its class, in the same order");

} // namespace control_classes

} // namespace ui
