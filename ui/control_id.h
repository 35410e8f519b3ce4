#pragma once

// Every control of the window, in the layout's stored order, with the class
// that shows it. One list gives the controls their identities: the layout
// table builds each one under its identity, the language table changes it
// through that identity, and the window holds it in a typed member of that
// name. The control arrays of the layout are spelt Lang_1 for "Lang(1)" and
// Option1_0 for "Option1(0)". Plain C++: the classes are named, never used.
#define QUARVEL_WINDOW_CONTROLS(X) \
    X(ChxLang, PictureButton) \
    X(btnFR, PictureBox) \
    X(btnEN, PictureBox) \
    X(ChoixDir, PictureBox) \
    X(Picture6, PictureButton) \
    X(Picture4, PictureButton) \
    X(Dir1, DirPicker) \
    X(Drive1, DrivePicker) \
    X(Lang_1, Label) \
    X(Vorn, PictureBox) \
    X(Bas, PictureBox) \
    X(Haut, PictureBox) \
    X(cadenas, PictureButton) \
    X(cadf, PictureBox) \
    X(cado, PictureBox) \
    X(Picture1, PictureButton) \
    X(Frame4, Frame) \
    X(Option1_1, QRadioButton) \
    X(Option1_0, QRadioButton) \
    X(Label10, Label) \
    X(Label9, Label) \
    X(Frame1, Frame) \
    X(List1, QListView) \
    X(Command1, CommandButton) \
    X(Command2, CommandButton) \
    X(Label3, Label) \
    X(Label1, Label) \
    X(Picture3, PictureButton) \
    X(Fenetre, PictureBox) \
    X(Picture22, PictureBox) \
    X(Picture5, PictureButton) \
    X(Label18, Label) \
    X(Label17, Label) \
    X(Lang_14, Label) \
    X(Label15, Label) \
    X(Lang_12, Label) \
    X(Label8, Label) \
    X(Frame3, Frame) \
    X(Picture2, PictureButton) \
    X(FicNom, QLineEdit) \
    X(Label7, Label) \
    X(Frame2, Frame) \
    X(List2, QListView) \
    X(Command3, CommandButton) \
    X(Command4, CommandButton) \
    X(Label4, Label) \
    X(Label2, Label) \
    X(Alt_Y, CommandButton) \
    X(Label11, Label) \
    X(Label5, Label) \
    X(Label6, Label)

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
