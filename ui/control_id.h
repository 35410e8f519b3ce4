#pragma once

// Every control of the window, in the layout's stored order, with the class
// that shows it. One list gives the controls their identities: the layout
// table builds each one under its identity, the language table changes it
// through that identity, and the window holds it in a typed member of that
// name. The control arrays of the layout are spelt Directory_Heading for "Lang(1)" and
// Short_Height_Option for "Option1(0)". Plain C++: the classes are named, never used.
#define QUARVEL_WINDOW_CONTROLS(X) \
    X(Language_Button, PictureBox) \
    X(French_Save_Picture, PictureBox) \
    X(English_Save_Picture, PictureBox) \
    X(Directory_Panel, PictureBox) \
    X(Directory_Cancel_Button, PictureBox) \
    X(Directory_Ok_Button, PictureBox) \
    X(Directory_List, DirPicker) \
    X(Drive_Box, DrivePicker) \
    X(Directory_Heading, Label) \
    X(Preview, PictureBox) \
    X(Bottom_Preview, PictureBox) \
    X(Top_Preview, PictureBox) \
    X(Link_Button, PictureBox) \
    X(Closed_Padlock_Picture, PictureBox) \
    X(Open_Padlock_Picture, PictureBox) \
    X(Directory_Button, PictureBox) \
    X(Height_Group, Frame) \
    X(Full_Height_Option, QRadioButton) \
    X(Short_Height_Option, QRadioButton) \
    X(Height_Key_Label, Label) \
    X(Height_Heading, Label) \
    X(Top_Group, Frame) \
    X(Top_List, QListView) \
    X(Top_Prior_Button, CommandButton) \
    X(Top_Next_Button, CommandButton) \
    X(Top_Heading, Label) \
    X(Top_Name_Label, Label) \
    X(About_Button, PictureBox) \
    X(About_Panel, PictureBox) \
    X(About_Calculator_Picture, PictureBox) \
    X(About_Close_Button, PictureBox) \
    X(Version_Label, Label) \
    X(About_Credit_Label, Label) \
    X(About_Emulator_Line, Label) \
    X(About_Korvex_Label, Label) \
    X(About_Heading, Label) \
    X(About_Mixer_Line, Label) \
    X(Save_Group, Frame) \
    X(Save_Button, PictureBox) \
    X(Name_Field, QLineEdit) \
    X(Name_Heading, Label) \
    X(Bottom_Group, Frame) \
    X(Bottom_List, QListView) \
    X(Bottom_Prior_Button, CommandButton) \
    X(Bottom_Next_Button, CommandButton) \
    X(Bottom_Heading, Label) \
    X(Bottom_Name_Label, Label) \
    X(Height_Key_Button, CommandButton) \
    X(Hint_Label, Label) \
    X(Title_Label, Label) \
    X(Title_Shadow_Label, Label)

enum class Control_Id {
#define QUARVEL_CONTROL_ID(name, widget_class) name,
    QUARVEL_WINDOW_CONTROLS(QUARVEL_CONTROL_ID)
#undef QUARVEL_CONTROL_ID
};

inline constexpr int Control_Count = 0
#define QUARVEL_CONTROL_COUNT(name, widget_class) +1
    QUARVEL_WINDOW_CONTROLS(QUARVEL_CONTROL_COUNT)
#undef QUARVEL_CONTROL_COUNT
    ;
