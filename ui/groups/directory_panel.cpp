#include "ui/groups/directory_panel.h"

#include <QSignalBlocker>

#include "ui/hover_hint.h"
#include "ui/widgets/directory_picker.h"
#include "ui/widgets/drive_picker.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"

namespace ui {

Directory_Panel::Directory_Panel(QWidget *window)
    : Panel_Group(window, Id::Directory_Button, Id::Directory_Panel),
      directory_list_(Build<Kind::Directory_Picker>(Id::Directory_List, Panel())),
      drive_box_(Build<Kind::Drive_Picker>(Id::Drive_Box, Panel()))
{
    Build<Kind::Label>(Id::Directory_Heading, Panel());
    Picture_Button *ok_button = Build<Kind::Picture_Button>(Id::Directory_Ok_Button, Panel());
    Picture_Button *cancel_button = Build<Kind::Picture_Button>(Id::Directory_Cancel_Button, Panel());
    Label *hint_label = Build<Kind::Label>(Id::Hint_Label, window);

    // A click on the logo also sends the hint away, whether it opens or closes the panel.
    connect(Button(), &QAbstractButton::clicked, hint_label, &QWidget::hide);
    new Hover_Hint(hint_label, Button());
    connect(ok_button, &QAbstractButton::clicked, this, &Directory_Panel::Ok_Clicked);
    connect(cancel_button, &QAbstractButton::clicked, this, &Directory_Panel::Close);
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
