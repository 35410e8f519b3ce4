// The two skin pickers, the padlock that links them, the height option and
// the preview of the combined face.
#include "ui/skinner.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QListWidget>
#include <QPixmap>
#include <QPoint>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>

#include "skins/skin_files.h"
#include "ui/control_geometry.h"
#include "ui/layout_builder.h"
#include "ui/picture_file.h"
#include "ui/twips.h"
#include "ui/widgets/command_button.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"

namespace {

// Geometry of the two heights, in twips: the bottom picture's top inside
// Vorn, Vorn's height and the window's outer height. The short height moves
// the bottom picture up over the lower strip of the top picture.
struct Height_Geometry {
    int bas_top;
    int vorn_height;
    int window_height;
};
constexpr Height_Geometry Short_Height{1450, 8320, 9000};
constexpr Height_Geometry Full_Height{2550, 9420, 10100};

// The item at `index`; "" where there is none (no selection, empty list).
QString Item_Text(const QListWidget *list, int index)
{
    const QListWidgetItem *item = list->item(index);
    return item ? item->text() : QString();
}

std::string Selected_Name(const QListWidget *list)
{
    return Item_Text(list, list->currentRow()).toStdString();
}

QStringList To_Items(const std::vector<std::string> &names)
{
    QStringList items;
    items.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string &name : names)
        items.append(QString::fromStdString(name));
    return items;
}

// Refilling a list is not a selection: no selection handling runs.
void Refill(QListWidget *list, const QStringList &items)
{
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(items);
}

void Show_Picture(PictureBox *box, const std::string &path)
{
    if (std::optional<QImage> picture = Load_Picture(path))
        box->setPicture(QPixmap::fromImage(std::move(*picture)));
}

} // namespace

void Skinner::Connect_Pickers()
{
    // Catalogues may hold many thousands of skins: one row height for all
    // items spares the lists from measuring each one.
    for (QListWidget *list : {List1, List2})
        list->setUniformItemSizes(true);

    // The current row is the list's selected index. currentRowChanged comes
    // for the mouse, the keyboard and code alike, and only on a real change.
    connect(List1, &QListWidget::currentRowChanged, this, &Skinner::List1_Click);
    connect(List2, &QListWidget::currentRowChanged, this, &Skinner::List2_Click);
    connect(Command1, &QPushButton::clicked, this, &Skinner::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Skinner::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Skinner::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Skinner::Command4_Click);
    connect(cadenas, &PictureBox::clicked, this, &Skinner::cadenas_Click);
    // Selecting an option button, by the user or by code, applies the height.
    for (QRadioButton *option : Option1) {
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                Option1_Click();
        });
    }
    connect(Alt_Y, &QPushButton::clicked, this, &Skinner::Alt_Y_Click);
}

// Lists the skins of Rep_Skins into both pickers, selects the first in each
// (each selection runs its list's handling) and reloads the preview.
void Skinner::Init_List()
{
    const QStringList items = To_Items(File1.skinNames(Rep_Skins));
    Refill(List1, items);
    Refill(List2, items);
    layout::Set_Caption(Label1, Item_Text(List1, 0));
    layout::Set_Caption(Label2, Item_Text(List2, 0));
    List1->setCurrentRow(0);
    List2->setCurrentRow(0);
    Change_Pic();
}

// Reloads both preview pictures from the lists' selected items, each found
// with its suffix in any letter case (CLASSIC2.BMP is listed as "CLASSIC").
// A picture that cannot be loaded leaves the box's previous picture.
void Skinner::Change_Pic()
{
    const std::string top =
        skins::Skin_Path_To_Read(Rep_Skins, Selected_Name(List1), skins::Suffix_Top);
    const std::string bottom =
        skins::Skin_Path_To_Read(Rep_Skins, Selected_Name(List2), skins::Suffix_Bottom);
    Show_Picture(Haut, top);
    Show_Picture(Bas, bottom);
}

void Skinner::List1_Click()
{
    List_Click(List1, Label1, List2);
}

void Skinner::List2_Click()
{
    List_Click(List2, Label2, List1);
}

// A new selection names its skin in the list's label; while the pickers are
// linked, the other list follows to the same index (its own handling runs
// inside, and asks nothing more of this list, which is already there).
void Skinner::List_Click(QListWidget *list, Label *label, QListWidget *other)
{
    layout::Set_Caption(label, Item_Text(list, list->currentRow()));
    if (Liaison)
        other->setCurrentRow(list->currentRow());
    Change_Pic();
}

void Skinner::Command1_Click()
{
    Step_List(List1, Label1, -1);
}

void Skinner::Command2_Click()
{
    Step_List(List1, Label1, +1);
}

void Skinner::Command3_Click()
{
    Step_List(List2, Label2, -1);
}

void Skinner::Command4_Click()
{
    Step_List(List2, Label2, +1);
}

// Prior (-1) or next (+1), wrapping at both ends; from no selection next
// goes to the first item and prior to the last. An empty list stays as it is.
void Skinner::Step_List(QListWidget *list, Label *label, int step)
{
    const int count = list->count();
    if (count == 0)
        return;
    int index = list->currentRow() + step;
    if (index >= count)
        index = 0;
    else if (index < 0)
        index = count - 1;
    list->setCurrentRow(index);
    layout::Set_Caption(label, Item_Text(list, index));
    Change_Pic();
}

// The padlock links and unlinks the pickers; it moves neither list.
void Skinner::cadenas_Click()
{
    if (Liaison) {
        cadenas->setPicture(cado->picture());
        Liaison = false;
    } else {
        cadenas->setPicture(cadf->picture());
        Liaison = true;
    }
}

void Skinner::Option1_Click()
{
    Apply_Height(Option1[0]->isChecked());
}

// Alt+Y toggles the height option; selecting a button runs Option1_Click.
void Skinner::Alt_Y_Click()
{
    if (Option1[1]->isChecked())
        Option1[0]->setChecked(true);
    else
        Option1[1]->setChecked(true);
}

// The window keeps its top, left and width: it grows and shrinks at its
// bottom edge. The user may have moved it by its title bar since its place
// was last set; it then keeps the place where it stands now.
void Skinner::Apply_Height(bool short_height)
{
    const Height_Geometry &height = short_height ? Short_Height : Full_Height;
    layout::Set_Top(Bas, height.bas_top);
    layout::Set_Height(Vorn, height.vorn_height);
    const bool moved_by_user =
        isVisible() && pos() != QPoint(Pixels(Outer_Left()), Pixels(Outer_Top()));
    if (moved_by_user)
        Set_Outer_Geometry(Twips(x()), Twips(y()), Outer_Width(), height.window_height);
    else
        Set_Height(height.window_height);
}
