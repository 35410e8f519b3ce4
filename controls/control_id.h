#pragma once

namespace controls {

// Every control of the window, each named by what it does, listed by the
// group that builds it, in any order: the layout table (ui/layout.h) gives
// each identity its one row (kind and so class, container, place, look and
// stacking), the language table changes a control through its identity, and
// the control's object name is its identity's name. Plain C++, below both
// the language table and the window.
#define QUARVEL_CONTROL_IDS(X) \
    X(Language_Button) \
    X(Link_Button) \
    X(Title_Label) \
    X(Directory_Button) \
    X(Directory_Panel) \
    X(Directory_Heading) \
    X(Drive_Box) \
    X(Directory_List) \
    X(Directory_Ok_Button) \
    X(Directory_Cancel_Button) \
    X(Hint_Label) \
    X(Preview) \
    X(Top_Preview) \
    X(Bottom_Preview) \
    X(Height_Group) \
    X(Height_Heading) \
    X(Short_Height_Option) \
    X(Full_Height_Option) \
    X(Height_Key_Label) \
    X(Top_Group) \
    X(Top_Heading) \
    X(Top_Name_Label) \
    X(Top_Prior_Button) \
    X(Top_Next_Button) \
    X(Top_List) \
    X(Bottom_Group) \
    X(Bottom_Heading) \
    X(Bottom_Name_Label) \
    X(Bottom_Prior_Button) \
    X(Bottom_Next_Button) \
    X(Bottom_List) \
    X(Save_Group) \
    X(Name_Heading) \
    X(Name_Field) \
    X(Save_Button) \
    X(About_Button) \
    X(About_Panel) \
    X(About_Heading) \
    X(About_Mixer_Line) \
    X(About_Korvex_Label) \
    X(About_Emulator_Line) \
    X(Version_Label) \
    X(About_Calculator_Picture) \
    X(About_Credit_Label) \
    X(About_Close_Button)

enum class Control_Id {
#define QUARVEL_CONTROL_ID(name) name,
    QUARVEL_CONTROL_IDS(QUARVEL_CONTROL_ID)
#undef QUARVEL_CONTROL_ID
};

// The name of each identity as written above: the control's object name in
// the window, by which tests and tools find it.
inline constexpr const char *Control_Names[] = {
#define QUARVEL_CONTROL_NAME(name) #name,
    QUARVEL_CONTROL_IDS(QUARVEL_CONTROL_NAME)
#undef QUARVEL_CONTROL_NAME
};

constexpr const char *Name_Of(Control_Id id)
{
    return Control_Names[static_cast<int>(id)];
}

inline constexpr int Control_Count = 0
#define QUARVEL_CONTROL_COUNT(name) +1
    QUARVEL_CONTROL_IDS(QUARVEL_CONTROL_COUNT)
#undef QUARVEL_CONTROL_COUNT
    ;

} // namespace controls
