#include "ui/skinner.h"

#include <algorithm>

#include <QApplication>
#include <QColor>
#include <QEvent>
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
#include "ui/form_looks.h"
#include "ui/groups/about_panel.h"
#include "ui/groups/directory_panel.h"
#include "ui/groups/height_group.h"
#include "ui/groups/picker_group.h"
#include "ui/groups/preview_group.h"
#include "ui/groups/save_group.h"
#include "ui/groups/skin_menu.h"
#include "ui/import_flow.h"
#include "ui/picture_density.h"
#include "ui/pictures/pictures.h"
#include "ui/save_messages.h"
#include "ui/skin_tidying.h"
#include "ui/translations.h"
#include "ui/twips.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_button.h"
#include "ui_skinner.h"

namespace ui {

namespace {

using session::Side;

// The window's own background, painted, not a palette of the form's: the
// form's window would pass its palette on to every control, and to those
// that fill their background with the palette's colour.
const QColor Window_Background(192, 192, 255);

// The title's drop shadow, painted on the window behind every control: the
// title's caption in grey, 40 twips right and down from the title's place
// (6800, 400), which is 3 pixels right and 2 down by the one rule. A second
// label in the form would be a second title for screen readers.
const QPoint Title_Shadow_Offset(3, 2);
const QColor Title_Shadow_Colour(128, 128, 128);

QIcon Program_Icon()
{
    return Window_Icon({pictures::Icon48, pictures::Icon32, pictures::Icon24, pictures::Icon16});
}

} // namespace

Skinner::Skinner(const std::string &program_directory, Surroundings &surroundings,
                 const session::Program_Layout &layout, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      surroundings_(surroundings),
      program_directory_(program_directory),
      layout_(layout),
      catalogue_(new Catalogue_Model(session_, this))
{
    accessibility::Install();
    form_ = std::make_unique<Ui::Skinner>();
    form_->setupUi(this);
    form_looks::Apply(this);
    setWindowIcon(Program_Icon());
    directory_ = new Directory_Panel(*form_, this);
    preview_ = new Preview_Group(*form_, this);
    height_ = new Height_Group(*form_, this);
    top_picker_ = new Picker_Group(
        this, {form_->Top_List, form_->Top_Prior_Button, form_->Top_Next_Button, form_->Top_Name_Label}, catalogue_);
    bottom_picker_ = new Picker_Group(
        this, {form_->Bottom_List, form_->Bottom_Prior_Button, form_->Bottom_Next_Button, form_->Bottom_Name_Label},
        catalogue_);
    about_ = new About_Panel(*form_, this);
    save_ = new Save_Group(*form_, this);
    imports_ = new Import_Flow(this, form_->Hint_Label, session_, surroundings_);
    skin_menu_ = new Skin_Menu(this, session_, form_->Top_List, form_->Bottom_List);
    tidying_ = new Skin_Tidying(this, session_, surroundings_);
    Focus_First_Stop();
    // Skins added, removed or renamed by any program show by themselves.
    folder_watch_ = std::make_unique<Folder_Watch>(this, [this] { session_.Relist_Catalogue(); });
    // The form's size is the inner area as laid out, wide enough for the
    // About panel's place in the form, which it has until start-up gives the
    // window its working width.
    Set_Outer_Geometry({0, 0, Twips(width()) + window_geometry::Window_Frame.width,
                        Twips(height()) + window_geometry::Window_Frame.height});
    Connect_Groups();
    session_.Set_Listener(this);
}

Skinner::~Skinner()
{
    session_.Set_Listener(nullptr);
}

void Skinner::Connect_Groups()
{
    connect(form_->Language_Button, &QAbstractButton::clicked, this, &Skinner::Switch_Language);
    // The padlock is pressed in while the lists are linked. A click, a key
    // or an assistive tool's toggle flips it; the session's link follows.
    connect(form_->Link_Button, &QAbstractButton::toggled, this, [this](bool linked) {
        if (linked != session_.Linked())
            session_.Toggle_Link();
    });
    for (Side side : {Side::Top, Side::Bottom}) {
        Picker_Group *picker = &Picker(side);
        connect(picker, &Picker_Group::Row_Chosen, this, [this, side](int row) { session_.Select(side, row); });
        connect(picker, &Picker_Group::Prior_Clicked, this, [this, side] { session_.Prior(side); });
        connect(picker, &Picker_Group::Next_Clicked, this, [this, side] { session_.Next(side); });
    }
    connect(height_, &Height_Group::Height_Chosen, this,
            [this](bool short_height) { session_.Set_Short_Height(short_height); });
    connect(height_, &Height_Group::Switch_Requested, this, [this] { session_.Toggle_Height(); });
    connect(save_, &Save_Group::Save_Clicked, this, &Skinner::Save_Clicked);
    connect(skin_menu_, &Skin_Menu::Trash_Requested, tidying_, &Skin_Tidying::Trash);
    connect(skin_menu_, &Skin_Menu::Rename_Requested, tidying_, &Skin_Tidying::Rename);
    connect(skin_menu_, &Skin_Menu::Undo_Requested, tidying_, &Skin_Tidying::Undo);
    connect(skin_menu_, &Skin_Menu::Show_In_Folder_Requested, tidying_, &Skin_Tidying::Show_In_Folder);
    connect(skin_menu_, &Skin_Menu::Import_Requested, imports_, &Import_Flow::Import_Skins);
    connect(skin_menu_, &Skin_Menu::Share_Requested, imports_, &Import_Flow::Share_Skin);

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

// The first stop of the form's tab order that shows holds the focus when
// the window opens: a form says nothing of the first focus.
void Skinner::Focus_First_Stop()
{
    for (QWidget *control = nextInFocusChain(); control != this; control = control->nextInFocusChain()) {
        if ((control->focusPolicy() & Qt::TabFocus) && !control->isHidden()) {
            control->setFocus();
            return;
        }
    }
}

// The one place where the outer twips become the window's Qt geometry: the
// outer corner is the frame's corner, the fixed size is the inner area, the
// outer size less the layout's nominal frame.
void Skinner::Set_Outer_Geometry(const window_geometry::Twips_Rect &outer)
{
    outer_ = outer;
    setFixedSize(std::max(1, Pixels(outer.width - window_geometry::Window_Frame.width)),
                 std::max(1, Pixels(outer.height - window_geometry::Window_Frame.height)));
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
    painter.fillRect(rect(), Window_Background);
    Paint_Title_Shadow(painter);
}

void Skinner::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

// The shadow is the title's caption drawn as the title label draws it, in
// the shadow's colour and place; every control lies in front of it.
void Skinner::Paint_Title_Shadow(QPainter &painter) const
{
    const Label *title = form_->Title_Label;
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, Title_Shadow_Colour);
    painter.setFont(title->font());
    const int flags = static_cast<int>(title->alignment()) | (title->wordWrap() ? Qt::TextWordWrap : 0)
                    | Qt::TextForceLeftToRight;
    const QRect area = title->geometry().translated(Title_Shadow_Offset);
    style()->drawItemText(&painter, area, flags, palette, true, title->text(), QPalette::WindowText);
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
    if (Show_Message(save_messages::Question(save_->Trimmed_Name())) != QMessageBox::Yes) {
        save_->Focus_Name();
        return;
    }
    const session::Save_Result result = session_.Save(save_->Typed_Name().toStdString());
    Normal_Cursor();
    if (result.refusal) {
        if (const auto refusal = save_messages::Refusal(*result.refusal))
            Show_Message(*refusal);
        return;
    }
    if (!result.unwritten.empty())
        Show_Message(save_messages::Unwritten(result));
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
    form_->Link_Button->setChecked(linked);
    form_->Link_Button->Set_Picture(Window_Pixmap(linked ? pictures::Padlock_Closed : pictures::Padlock_Open));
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
    window_geometry::Twips_Rect outer = outer_;
    if (isVisible() && pos() != QPoint(Pixels(outer.left), Pixels(outer.top))) {
        outer.left = Twips(x());
        outer.top = Twips(y());
    }
    outer.height = (short_height ? window_geometry::Short_Height : window_geometry::Full_Height).window_height;
    Set_Outer_Geometry(outer);
}

// The window's texts and Qt's own in the language, read again at once: the
// news of a new translation reaches the window only later.
void Skinner::Language_Changed(lang::Language language)
{
    translations::Use(language);
    Retranslate();
}

// The form's texts, then what the groups show in the language beside them.
void Skinner::Retranslate()
{
    form_->retranslateUi(this);
    save_->Show_Language(session_.Language());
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
