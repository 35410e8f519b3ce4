#include "ui/skinner.h"

#include <algorithm>

#include <QApplication>
#include <QIcon>
#include <QKeySequence>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QShortcut>
#include <QStyle>

#include "ui/accessibility.h"
#include "ui/catalogue_model.h"
#include "ui/display_name.h"
#include "ui/focus_chain.h"
#include "ui/groups/about_panel.h"
#include "ui/groups/control_group.h"
#include "ui/groups/directory_panel.h"
#include "ui/groups/height_group.h"
#include "ui/groups/picker_group.h"
#include "ui/groups/preview_group.h"
#include "ui/groups/save_group.h"
#include "ui/layout.h"
#include "ui/layout_builder.h"
#include "ui/picture_density.h"
#include "ui/pictures/pictures.h"
#include "ui/save_messages.h"
#include "ui/standard_texts.h"
#include "ui/twips.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_button.h"

namespace ui {

namespace {

using Id = controls::Control_Id;
using Kind = layout::Kind;
using session::Side;

QIcon Program_Icon()
{
    return Window_Icon({pictures::Icon48, pictures::Icon32, pictures::Icon24, pictures::Icon16});
}

} // namespace

Skinner::Skinner(const std::string &program_directory, Surroundings &surroundings, const session::Program_Layout &layout,
                 QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      surroundings_(surroundings),
      program_directory_(program_directory),
      layout_(layout),
      catalogue_(new Catalogue_Model(session_.Catalogue(), this))
{
    accessibility::Install();
    setObjectName(QString::fromUtf8(layout::Window_Name));
    setWindowTitle(QString::fromUtf8(layout::Window.caption));
    setWindowIcon(Program_Icon());
    // The window's own controls and its groups; Arrange then stacks them and
    // chains the focus in the layout's order.
    own_controls_ = new Control_Group(this);
    language_button_ = own_controls_->Build<Kind::Picture_Button>(Id::Language_Button, this);
    directory_ = new Directory_Panel(this);
    preview_ = new Preview_Group(this);
    link_button_ = own_controls_->Build<Kind::Picture_Button>(Id::Link_Button, this);
    height_ = new Height_Group(this);
    top_picker_ = new Picker_Group(this, Top_Picker_Rows, catalogue_);
    about_ = new About_Panel(this);
    save_ = new Save_Group(this);
    bottom_picker_ = new Picker_Group(this, Bottom_Picker_Rows, catalogue_);
    title_label_ = own_controls_->Build<Kind::Label>(Id::Title_Label, this);
    layout::Arrange(this);
    // Skins added, removed or renamed by any program show by themselves.
    folder_watch_ = std::make_unique<Folder_Watch>(this, [this] { session_.Relist_Catalogue(); });
    Set_Outer_Geometry({0, 0, layout::Window.inner_width + layout::Window_Frame.width,
                        layout::Window.inner_height + layout::Window_Frame.height});
    Connect_Groups();
    session_.Set_Listener(this);
}

Skinner::~Skinner()
{
    session_.Set_Listener(nullptr);
}

void Skinner::Connect_Groups()
{
    connect(language_button_, &QAbstractButton::clicked, this, &Skinner::Switch_Language);
    // The padlock is pressed in while the lists are linked. A click, a key
    // or an assistive tool's toggle flips it; the session's link follows.
    connect(link_button_, &QAbstractButton::toggled, this, [this](bool linked) {
        if (linked != session_.Linked())
            session_.Toggle_Link();
    });
    for (Side side : {Side::Top, Side::Bottom}) {
        Picker_Group *picker = &Picker(side);
        connect(picker, &Picker_Group::Row_Chosen, this, [this, side](int row) { session_.Select(side, row); });
        connect(picker, &Picker_Group::Prior_Clicked, this, [this, side] { session_.Prior(side); });
        connect(picker, &Picker_Group::Next_Clicked, this, [this, side] { session_.Next(side); });
    }
    connect(height_, &Height_Group::Height_Chosen, this, [this](bool short_height) { session_.Set_Short_Height(short_height); });
    connect(height_, &Height_Group::Switch_Requested, this, [this] { session_.Toggle_Height(); });
    connect(save_, &Save_Group::Save_Clicked, this, &Skinner::Save_Clicked);

    // One panel at a time; Escape closes the open one, as its cancel or
    // close button does.
    connect(directory_, &Directory_Panel::Opening, about_, &About_Panel::Hide);
    connect(about_, &About_Panel::Opening, directory_, &Directory_Panel::Hide);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] {
        directory_->Close();
        about_->Close();
    });
    // OK adopts the directory and always relists it, also the current one.
    connect(directory_, &Directory_Panel::Directory_Chosen, this, [this](const QString &path) {
        session_.Set_Directory(path.toStdString());
        session_.Reload_Catalogue();
    });
}

// The one place where the outer twips become the window's Qt geometry: the
// outer corner is the frame's corner, the fixed size is the inner area, the
// outer size less the layout's nominal frame.
void Skinner::Set_Outer_Geometry(const layout::Twips_Rect &outer)
{
    outer_ = outer;
    setFixedSize(std::max(1, Pixels(outer.width - layout::Window_Frame.width)),
                 std::max(1, Pixels(outer.height - layout::Window_Frame.height)));
    move(Pixels(outer.left), Pixels(outer.top));
}

bool Skinner::focusNextPrevChild(bool next)
{
    QWidget *stop = focus_chain::Next_Stop(this, next);
    if (!stop)
        return false;
    stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Skinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), layout::Colour_Of(layout::Window.background));
    Paint_Title_Shadow(painter);
}

// The shadow is the title's caption drawn as the title label draws it, in
// the shadow's colour and place; every control lies in front of it.
void Skinner::Paint_Title_Shadow(QPainter &painter) const
{
    layout::Twips_Rect place = layout::Geometry(title_label_);
    place.left += layout::Title_Shadow.offset;
    place.top += layout::Title_Shadow.offset;
    QPalette palette = title_label_->palette();
    palette.setColor(QPalette::WindowText, layout::Colour_Of(layout::Title_Shadow.colour));
    painter.setFont(title_label_->font());
    const int flags = static_cast<int>(title_label_->alignment()) | (title_label_->wordWrap() ? Qt::TextWordWrap : 0)
                      | Qt::TextForceLeftToRight;
    const QRect area(Pixels(place.left), Pixels(place.top), Pixels(place.width), Pixels(place.height));
    style()->drawItemText(&painter, area, flags, palette, true, title_label_->text(), QPalette::WindowText);
}

// To the other language, as the flag's click does.
void Skinner::Switch_Language()
{
    session_.Switch_Language();
}

void Skinner::Trim_And_Select_Field()
{
    save_->Trim_And_Select_Name();
}

// The pointer is either the hourglass everywhere or each control's own:
// Normal_Cursor clears every override, so repeated calls never leave one behind.
void Skinner::Busy_Cursor()
{
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(Qt::WaitCursor);
    else
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void Skinner::Normal_Cursor()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Asks, then lets the session refuse a name that is not one file name or
// that an existing skin uses (or another save took meanwhile), or write the
// new skin, relist the directory and select the new skin in both pickers.
// A skin written only in part is said so once the lists show it.
void Skinner::Save_Clicked()
{
    if (Show_Message(save_messages::Question(save_->Trimmed_Name(), session_.Language())) != QMessageBox::Yes) {
        save_->Focus_Name();
        return;
    }
    const session::Save_Result result = session_.Save(save_->Typed_Name().toStdString());
    Normal_Cursor();
    if (result.refusal) {
        if (const auto refusal = save_messages::Refusal(*result.refusal, session_.Language()))
            Show_Message(*refusal);
        return;
    }
    if (!result.unwritten.empty())
        Show_Message(save_messages::Unwritten(result, session_.Language()));
}

QMessageBox::StandardButton Skinner::Show_Message(const message_boxes::Box &box)
{
    return surroundings_.Show_Message(this, box);
}

Picker_Group &Skinner::Picker(Side side) const
{
    return side == Side::Top ? *top_picker_ : *bottom_picker_;
}

void Skinner::Catalogue_Will_Change()
{
    top_picker_->Remember_Place();
    bottom_picker_->Remember_Place();
    catalogue_->Begin_Change();
}

void Skinner::Catalogue_Changed()
{
    catalogue_->End_Change();
    folder_watch_->Watch(session_.Directory());
}

void Skinner::Places_Kept()
{
    top_picker_->Restore_Place();
    bottom_picker_->Restore_Place();
}

void Skinner::Selection_Changed(Side side, int index)
{
    Picker(side).Show_Row(index);
}

void Skinner::Name_Changed(Side side, const std::string &name)
{
    Picker(side).Show_Name(Display_Name(name));
}

void Skinner::Preview_Requested(const std::string &top_path, const std::string &bottom_path)
{
    preview_->Show_Pictures(top_path, bottom_path);
}

void Skinner::Link_Changed(bool linked)
{
    link_button_->setChecked(linked);
    link_button_->Set_Picture(Window_Pixmap(linked ? pictures::Padlock_Closed : pictures::Padlock_Open));
}

void Skinner::Height_Changed(bool short_height)
{
    height_->Show_Height(short_height);
    Apply_Height(short_height);
}

// The window keeps its top, left and width: it grows and shrinks at its
// bottom edge. The user may have moved it by its title bar since its place
// was last set; it then keeps the place where it stands now.
void Skinner::Apply_Height(bool short_height)
{
    preview_->Show_Height(short_height);
    layout::Twips_Rect outer = outer_;
    if (isVisible() && pos() != QPoint(Pixels(outer.left), Pixels(outer.top))) {
        outer.left = Twips(x());
        outer.top = Twips(y());
    }
    outer.height = (short_height ? layout::Short_Height : layout::Full_Height).window_height;
    Set_Outer_Geometry(outer);
}

// Every group of the window shows its texts and pictures in the language, so
// a group added later needs no line here; then Qt's own texts follow.
void Skinner::Language_Changed(lang::Language language)
{
    for (Control_Group *group : findChildren<Control_Group *>(QString(), Qt::FindDirectChildrenOnly))
        group->Show_Language(language);
    standard_texts::Use(language);
}

void Skinner::Mix_Starting()
{
    Busy_Cursor();
}

// The save yields only to paint: a click or a key waits until it is over,
// so no second save, picker change or directory change starts inside it.
void Skinner::Files_Copied()
{
    repaint();
}

} // namespace ui
