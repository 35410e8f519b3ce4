#pragma once
#include <QString>

#include "controls/control_id.h"
#include "ui/groups/control_group.h"
#include "ui/list_place.h"

class QAbstractItemModel;
class QListView;
class QWidget;

namespace ui {

class Label;

// The identities of one picker's controls.
struct Picker_Rows {
    controls::Control_Id group;
    controls::Control_Id list;
    controls::Control_Id prior_button;
    controls::Control_Id next_button;
    controls::Control_Id heading;
    controls::Control_Id name_label;
};

inline constexpr Picker_Rows Top_Picker_Rows{
    controls::Control_Id::Top_Group,   controls::Control_Id::Top_List,
    controls::Control_Id::Top_Prior_Button, controls::Control_Id::Top_Next_Button,
    controls::Control_Id::Top_Heading, controls::Control_Id::Top_Name_Label};
inline constexpr Picker_Rows Bottom_Picker_Rows{
    controls::Control_Id::Bottom_Group,   controls::Control_Id::Bottom_List,
    controls::Control_Id::Bottom_Prior_Button, controls::Control_Id::Bottom_Next_Button,
    controls::Control_Id::Bottom_Heading, controls::Control_Id::Bottom_Name_Label};

// One skin picker, the top's or the bottom's: a framed list of the
// catalogue with the chosen skin's name, and prior and next buttons.
class Picker_Group : public Control_Group
{
    Q_OBJECT
public:
    Picker_Group(QWidget *window, const Picker_Rows &rows, QAbstractItemModel *catalogue);

    void Show_Row(int row);
    void Show_Name(const QString &name);
    // Around a new listing of the catalogue: the chosen row shows as far
    // below the top as before.
    void Remember_Place();
    void Restore_Place();

signals:
    // The list's current row changed, by the mouse, the keyboard or code;
    // only on a real change.
    void Row_Chosen(int row);
    void Prior_Clicked();
    void Next_Clicked();

private:
    QListView *list_ = nullptr;
    Label *name_label_ = nullptr;
    List_Place place_;
};

} // namespace ui
