// The directory chooser, the About panel and the hint beside the logo.
#include "ui/skinner.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QSignalBlocker>

#include "ui/hover_hint.h"
#include "ui/widgets/directory_picker.h"
#include "ui/widgets/drive_picker.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"

namespace ui {

void Skinner::Connect_Panels()
{
    connect(controls_.Directory_Button, &QAbstractButton::clicked, this, &Skinner::Directory_Button_Clicked);
    connect(controls_.About_Button, &QAbstractButton::clicked, this, &Skinner::About_Button_Clicked);
    connect(controls_.About_Close_Button, &QAbstractButton::clicked, this, [this] { Close_Panel(controls_.About_Panel); });
    connect(controls_.Directory_Ok_Button, &QAbstractButton::clicked, this, &Skinner::Directory_Ok_Clicked);
    connect(controls_.Directory_Cancel_Button, &QAbstractButton::clicked, this, [this] { Close_Panel(controls_.Directory_Panel); });
    connect(controls_.Drive_Box, &Drive_Picker::Drive_Changed, this, &Skinner::Drive_Changed);
    // Escape closes the open panel, as its cancel or close button does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] {
        for (QWidget *panel : {static_cast<QWidget *>(controls_.Directory_Panel), static_cast<QWidget *>(controls_.About_Panel)}) {
            if (!panel->isHidden())
                Close_Panel(panel);
        }
    });

    new Hover_Hint(controls_.Hint_Label, controls_.Directory_Button);
}

// The logo opens the directory chooser in front of everything, or closes it.
void Skinner::Directory_Button_Clicked()
{
    controls_.Hint_Label->hide();
    if (!controls_.Directory_Panel->isHidden()) {
        Close_Panel(controls_.Directory_Panel);
        return;
    }
    controls_.About_Panel->hide();
    controls_.Directory_Panel->show();
    controls_.Directory_Panel->raise();
}

// The question mark opens the About panel in front of everything, or closes it.
void Skinner::About_Button_Clicked()
{
    if (!controls_.About_Panel->isHidden()) {
        Close_Panel(controls_.About_Panel);
        return;
    }
    controls_.Directory_Panel->hide();
    controls_.About_Panel->show();
    controls_.About_Panel->raise();
}

// OK adopts the directory open in the picker, as the picker gives it, and
// always relists it, also when it is the current one.
void Skinner::Directory_Ok_Clicked()
{
    session_.Set_Directory(controls_.Directory_List->Path().toStdString());
    session_.Reload_Catalogue();
    Close_Panel(controls_.Directory_Panel);
}

// A panel that closes with the focus inside gives it back to the button
// that opens it, so that the keyboard stays where the user was.
void Skinner::Close_Panel(QWidget *panel)
{
    if (panel->isAncestorOf(QApplication::focusWidget()))
        (panel == controls_.Directory_Panel ? controls_.Directory_Button : controls_.About_Button)->setFocus(Qt::OtherFocusReason);
    panel->hide();
}

// The directory picker opens the drive just chosen. A drive that cannot be
// opened (no medium, gone) puts the drive picker back on the drive of the
// directory still open, quietly, so this handling does not run again.
void Skinner::Drive_Changed()
{
    if (controls_.Directory_List->Set_Path(controls_.Drive_Box->Drive()))
        return;
    const QSignalBlocker quiet(controls_.Drive_Box);
    controls_.Drive_Box->Set_Drive(controls_.Directory_List->Path());
}

} // namespace ui
