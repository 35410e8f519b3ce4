#include "ui/groups/directory_panel.h"

#include <QSignalBlocker>

#include "ui/hover_hint.h"
#include "ui/widgets/directory_picker.h"
#include "ui/widgets/drive_picker.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"
#include "ui_skinner.h"

namespace ui {

Directory_Panel::Directory_Panel(const Ui::Skinner &form, QWidget *window)
    : Panel_Group(window, form.Directory_Button, form.Directory_Panel),
      directory_list_(form.Directory_List),
      drive_box_(form.Drive_Box)
{
    // A click on the logo also sends the hint away, whether it opens or closes the panel.
    connect(Button(), &QAbstractButton::clicked, form.Hint_Label, &QWidget::hide);
    new Hover_Hint(form.Hint_Label, Button());
    connect(form.Directory_Ok_Button, &QAbstractButton::clicked, this, &Directory_Panel::Ok_Clicked);
    connect(form.Directory_Cancel_Button, &QAbstractButton::clicked, this, &Directory_Panel::Close);
    connect(drive_box_, &Drive_Picker::Drive_Changed, this, &Directory_Panel::Drive_Changed);
}

void Directory_Panel::Show_Directory(const QString &directory)
{
    drive_box_->Set_Drive(directory);
    directory_list_->Set_Path(directory);
}

// The directory is taken, and relisted even when it is the current one,
// before the panel closes.
void Directory_Panel::Ok_Clicked()
{
    emit Directory_Chosen(directory_list_->Path());
    Close();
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
