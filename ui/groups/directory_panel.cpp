#include "ui/groups/directory_panel.h"

#include <QSignalBlocker>

#include "ui/control_geometry.h"
#include "ui/groups/panel_switch.h"
#include "ui/hover_hint.h"
#include "ui/widgets/directory_picker.h"
#include "ui/widgets/drive_picker.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"

namespace ui {

namespace {

using Id = controls::Control_Id;
using Kind = layout::Kind;

} // namespace

Directory_Panel::Directory_Panel(QWidget *window)
    : QObject(window), panel_(controls_.Build<Kind::Picture_Box>(Id::Directory_Panel, window))
{
    Picture_Button *cancel_button = controls_.Build<Kind::Picture_Button>(Id::Directory_Cancel_Button, panel_);
    Picture_Button *ok_button = controls_.Build<Kind::Picture_Button>(Id::Directory_Ok_Button, panel_);
    directory_list_ = controls_.Build<Kind::Directory_Picker>(Id::Directory_List, panel_);
    drive_box_ = controls_.Build<Kind::Drive_Picker>(Id::Drive_Box, panel_);
    controls_.Build<Kind::Label>(Id::Directory_Heading, panel_);
    Picture_Button *directory_button = controls_.Build<Kind::Picture_Button>(Id::Directory_Button, window);
    Label *hint_label = controls_.Build<Kind::Label>(Id::Hint_Label, window);

    // The hint goes as the logo is clicked, before the panel opens or closes.
    connect(directory_button, &QAbstractButton::clicked, hint_label, &QWidget::hide);
    new Hover_Hint(hint_label, directory_button);
    switch_ = new Panel_Switch(directory_button, panel_);
    connect(switch_, &Panel_Switch::Opening, this, &Directory_Panel::Opening);
    connect(ok_button, &QAbstractButton::clicked, this, &Directory_Panel::Ok_Clicked);
    connect(cancel_button, &QAbstractButton::clicked, switch_, &Panel_Switch::Close);
    connect(drive_box_, &Drive_Picker::Drive_Changed, this, &Directory_Panel::Drive_Changed);
}

void Directory_Panel::Show_Language(lang::Language language)
{
    controls_.Show_Texts(language);
}

void Directory_Panel::Show_Directory(const QString &directory)
{
    drive_box_->Set_Drive(directory);
    directory_list_->Set_Path(directory);
}

void Directory_Panel::Move_To(int left)
{
    layout::Set_Left(panel_, left);
}

void Directory_Panel::Close()
{
    switch_->Close();
}

void Directory_Panel::Hide()
{
    switch_->Hide();
}

// The directory is taken, and relisted even when it is the current one,
// before the panel closes.
void Directory_Panel::Ok_Clicked()
{
    emit Directory_Chosen(directory_list_->Path());
    switch_->Close();
}

// The directory picker opens the drive just chosen. A drive that cannot be
// opened (no medium, gone) puts the drive picker back on the drive of the
// directory still open, quietly, so this handling does not run again.
void Directory_Panel::Drive_Changed()
{
    if (directory_list_->Set_Path(drive_box_->Drive()))
        return;
    const QSignalBlocker quiet(drive_box_);
    drive_box_->Set_Drive(directory_list_->Path());
}

} // namespace ui
