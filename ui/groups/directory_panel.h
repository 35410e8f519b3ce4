#pragma once
#include <QString>

#include "ui/groups/panel_group.h"

class QWidget;

namespace Ui {
class Skinner;
}

namespace ui {

class Directory_Picker;
class Drive_Picker;

// The chooser of the skins directory: the panel with the drive and directory
// pickers, OK and cancel, which the logo opens, and the hint beside the logo.
class Directory_Panel : public Panel_Group
{
    Q_OBJECT
public:
    Directory_Panel(const Ui::Skinner &form, QWidget *window);

    // Opens the pickers on `directory`.
    void Show_Directory(const QString &directory);

signals:
    // OK: the directory open in the picker, as the picker gives it.
    void Directory_Chosen(const QString &path);

private:
    void Ok_Clicked();
    void Drive_Changed();

    Directory_Picker *directory_list_;
    Drive_Picker *drive_box_;
};

} // namespace ui
