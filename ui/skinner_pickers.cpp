// The two skin pickers, the padlock that links them, the height option and
// the preview of the combined face.
#include "ui/skinner.h"

#include <utility>

#include <QItemSelectionModel>
#include <QListView>
#include <QPoint>
#include <QRadioButton>

#include "ui/catalogue_model.h"
#include "ui/control_geometry.h"
#include "ui/display_name.h"
#include "ui/layout_builder.h"
#include "ui/twips.h"
#include "ui/widgets/command_button.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"

namespace {

using session::Side;

} // namespace

void Skinner::Connect_Pickers()
{
    m_catalogue = new Catalogue_Model(m_session.Catalogue(), this);
    m_topPreview = std::make_unique<Preview_Picture>(m_controls.Top_Preview);
    m_bottomPreview = std::make_unique<Preview_Picture>(m_controls.Bottom_Preview);

    // The current row is the list's selected index. currentRowChanged comes
    // for the mouse, the keyboard and code alike, and only on a real change;
    // a change the session made itself finds the session already there.
    for (const auto &[list, side] : {std::pair{m_controls.Top_List, Side::Top}, std::pair{m_controls.Bottom_List, Side::Bottom}}) {
        list->setModel(m_catalogue);
        connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this, side = side](const QModelIndex &current) { m_session.Select(side, current.row()); });
    }
    connect(m_controls.Top_Prior_Button, &QPushButton::clicked, this, [this] { m_session.Prior(Side::Top); });
    connect(m_controls.Top_Next_Button, &QPushButton::clicked, this, [this] { m_session.Next(Side::Top); });
    connect(m_controls.Bottom_Prior_Button, &QPushButton::clicked, this, [this] { m_session.Prior(Side::Bottom); });
    connect(m_controls.Bottom_Next_Button, &QPushButton::clicked, this, [this] { m_session.Next(Side::Bottom); });
    // The padlock is pressed in while the lists are linked. A click, a key
    // or an assistive tool's toggle flips it; the session's link follows.
    connect(m_controls.Link_Button, &QAbstractButton::toggled, this, [this](bool linked) {
        if (linked != m_session.Linked())
            m_session.Toggle_Link();
    });
    // Selecting an option button, by the user or by code, applies the height.
    connect(m_controls.Short_Height_Option, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            m_session.Set_Short_Height(true);
    });
    connect(m_controls.Full_Height_Option, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            m_session.Set_Short_Height(false);
    });
    connect(m_controls.Height_Key_Button, &QPushButton::clicked, this, [this] { m_session.Toggle_Height(); });
}

void Skinner::Catalogue_Will_Change()
{
    m_catalogue->Begin_Change();
}

void Skinner::Catalogue_Changed()
{
    m_catalogue->End_Change();
}

void Skinner::Selection_Changed(Side side, int index)
{
    QListView *list = side == Side::Top ? m_controls.Top_List : m_controls.Bottom_List;
    list->setCurrentIndex(m_catalogue->index(index));
}

void Skinner::Name_Changed(Side side, const std::string &name)
{
    layout::Set_Caption(side == Side::Top ? m_controls.Top_Name_Label : m_controls.Bottom_Name_Label, Display_Name(name));
}

// One action may ask for the preview several times (a linked step asks three
// times, a save five); the pictures of the last request are the ones shown,
// read from the disk once the action is over.
void Skinner::Preview_Requested(const std::string &top_path, const std::string &bottom_path)
{
    m_pendingPreview = {top_path, bottom_path};
}

// A picture that cannot be loaded leaves the box's previous picture.
void Skinner::Settled()
{
    if (!m_pendingPreview)
        return;
    const auto [top_path, bottom_path] = *std::exchange(m_pendingPreview, std::nullopt);
    m_topPreview->Show(top_path);
    m_bottomPreview->Show(bottom_path);
}

void Skinner::Link_Changed(bool linked)
{
    m_controls.Link_Button->setChecked(linked);
    m_controls.Link_Button->setPicture((linked ? m_controls.Closed_Padlock_Picture : m_controls.Open_Padlock_Picture)->picture());
}

void Skinner::Height_Changed(bool short_height)
{
    (short_height ? m_controls.Short_Height_Option : m_controls.Full_Height_Option)->setChecked(true);
    Apply_Height(short_height);
}

// The window keeps its top, left and width: it grows and shrinks at its
// bottom edge. The user may have moved it by its title bar since its place
// was last set; it then keeps the place where it stands now.
void Skinner::Apply_Height(bool short_height)
{
    const layout::Height_Geometry &height = short_height ? layout::Short_Height : layout::Full_Height;
    layout::Set_Top(m_controls.Bottom_Preview, height.bottom_picture_top);
    layout::Set_Height(m_controls.Preview, height.preview_height);
    const bool moved_by_user =
        isVisible() && pos() != QPoint(Pixels(Outer_Left()), Pixels(Outer_Top()));
    if (moved_by_user)
        Set_Outer_Geometry(Twips(x()), Twips(y()), Outer_Width(), height.window_height);
    else
        Set_Height(height.window_height);
}
