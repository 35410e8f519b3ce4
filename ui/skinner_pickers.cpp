// The two skin pickers, the padlock that links them, the height option and
// the preview of the combined face.
#include "ui/skinner.h"

#include <memory>
#include <utility>

#include <QItemSelectionModel>
#include <QKeySequence>
#include <QListView>
#include <QPoint>
#include <QRadioButton>
#include <QShortcut>

#include "ui/catalogue_model.h"
#include "ui/control_geometry.h"
#include "ui/display_name.h"
#include "ui/layout_builder.h"
#include "ui/picture_density.h"
#include "ui/pictures/pictures.h"
#include "ui/twips.h"
#include "ui/widgets/command_button.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"

namespace ui {

namespace {

using session::Side;

} // namespace

void Skinner::Connect_Pickers()
{
    catalogue_ = new Catalogue_Model(session_.Catalogue(), this);
    // Skins added, removed or renamed by any program show by themselves.
    folder_watch_ = std::make_unique<Folder_Watch>(this, [this] { session_.Relist_Catalogue(); });
    top_preview_ = std::make_unique<Preview_Picture>(controls_.Top_Preview);
    bottom_preview_ = std::make_unique<Preview_Picture>(controls_.Bottom_Preview);

    // The current row is the list's selected index. currentRowChanged comes
    // for the mouse, the keyboard and code alike, and only on a real change;
    // a change the session made itself finds the session already there.
    for (const auto &[list, side] : {std::pair{controls_.Top_List, Side::Top}, std::pair{controls_.Bottom_List, Side::Bottom}}) {
        list->setModel(catalogue_);
        connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this, side = side](const QModelIndex &current) { session_.Select(side, current.row()); });
    }
    connect(controls_.Top_Prior_Button, &QPushButton::clicked, this, [this] { session_.Prior(Side::Top); });
    connect(controls_.Top_Next_Button, &QPushButton::clicked, this, [this] { session_.Next(Side::Top); });
    connect(controls_.Bottom_Prior_Button, &QPushButton::clicked, this, [this] { session_.Prior(Side::Bottom); });
    connect(controls_.Bottom_Next_Button, &QPushButton::clicked, this, [this] { session_.Next(Side::Bottom); });
    // The padlock is pressed in while the lists are linked. A click, a key
    // or an assistive tool's toggle flips it; the session's link follows.
    connect(controls_.Link_Button, &QAbstractButton::toggled, this, [this](bool linked) {
        if (linked != session_.Linked())
            session_.Toggle_Link();
    });
    // Selecting an option button, by the user or by code, applies the height.
    connect(controls_.Short_Height_Option, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            session_.Set_Short_Height(true);
    });
    connect(controls_.Full_Height_Option, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            session_.Set_Short_Height(false);
    });
    // Alt+Y switches the height wherever the focus is.
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Y), this), &QShortcut::activated, this,
            [this] { session_.Toggle_Height(); });
}

void Skinner::Catalogue_Will_Change()
{
    top_place_.Remember(controls_.Top_List);
    bottom_place_.Remember(controls_.Bottom_List);
    catalogue_->Begin_Change();
}

void Skinner::Catalogue_Changed()
{
    catalogue_->End_Change();
    folder_watch_->Watch(session_.Directory());
}

void Skinner::Places_Kept()
{
    top_place_.Restore(controls_.Top_List);
    bottom_place_.Restore(controls_.Bottom_List);
}

void Skinner::Selection_Changed(Side side, int index)
{
    QListView *list = side == Side::Top ? controls_.Top_List : controls_.Bottom_List;
    list->setCurrentIndex(catalogue_->index(index));
}

void Skinner::Name_Changed(Side side, const std::string &name)
{
    layout::Set_Caption(side == Side::Top ? controls_.Top_Name_Label : controls_.Bottom_Name_Label, Display_Name(name));
}

// A picture that cannot be loaded leaves the box's previous picture.
void Skinner::Preview_Requested(const std::string &top_path, const std::string &bottom_path)
{
    top_preview_->Show(top_path);
    bottom_preview_->Show(bottom_path);
}

void Skinner::Link_Changed(bool linked)
{
    controls_.Link_Button->setChecked(linked);
    controls_.Link_Button->Set_Picture(Window_Pixmap(linked ? pictures::Padlock_Closed : pictures::Padlock_Open));
}

void Skinner::Height_Changed(bool short_height)
{
    (short_height ? controls_.Short_Height_Option : controls_.Full_Height_Option)->setChecked(true);
    Apply_Height(short_height);
}

// The window keeps its top, left and width: it grows and shrinks at its
// bottom edge. The user may have moved it by its title bar since its place
// was last set; it then keeps the place where it stands now.
void Skinner::Apply_Height(bool short_height)
{
    const layout::Height_Geometry &height = short_height ? layout::Short_Height : layout::Full_Height;
    layout::Set_Top(controls_.Bottom_Preview, height.bottom_picture_top);
    layout::Set_Height(controls_.Preview, height.preview_height);
    layout::Twips_Rect outer = outer_;
    if (isVisible() && pos() != QPoint(Pixels(outer.left), Pixels(outer.top))) {
        outer.left = Twips(x());
        outer.top = Twips(y());
    }
    outer.height = height.window_height;
    Set_Outer_Geometry(outer);
}

} // namespace ui
