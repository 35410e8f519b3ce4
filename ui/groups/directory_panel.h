#pragma once
#include <QObject>
#include <QString>

#include "lang/texts.h"
#include "ui/groups/group_controls.h"

class QWidget;

namespace ui {

class Directory_Picker;
class Drive_Picker;
class Panel_Switch;
class Picture_Box;

// The chooser of the skins directory: the logo that opens it, the hint
// beside the logo, and the panel with the drive and directory pickers, OK
// and cancel. A QObject beside its controls rather than a widget around
// them: the logo and the hint stay the window's own children, stacked among
// its other controls as the layout orders them.
class Directory_Panel : public QObject
{
    Q_OBJECT
public:
    explicit Directory_Panel(QWidget *window);

    void Show_Language(lang::Language language);
    // Opens the pickers on `directory`.
    void Show_Directory(const QString &directory);
    // Places the panel at `left` twips, over the right-hand side.
    void Move_To(int left);

public slots:
    void Close();
    void Hide();

signals:
    void Opening();
    // OK: the directory open in the picker, as the picker gives it.
    void Directory_Chosen(const QString &path);

private:
    void Ok_Clicked();
    void Drive_Changed();

    Group_Controls controls_;
    Picture_Box *panel_;
    Directory_Picker *directory_list_ = nullptr;
    Drive_Picker *drive_box_ = nullptr;
    Panel_Switch *switch_ = nullptr;
};

} // namespace ui
