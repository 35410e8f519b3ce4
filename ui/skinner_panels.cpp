// The directory chooser, the About panel and the hint beside the logo.
#include "ui/skinner.h"

#include <QApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcut>
#include <QSignalBlocker>

#include "ui/widgets/dir_picker.h"
#include "ui/widgets/drive_picker.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"

void Skinner::Connect_Panels()
{
    connect(m_controls.Directory_Button, &QAbstractButton::clicked, this, &Skinner::Directory_Button_Clicked);
    connect(m_controls.About_Button, &QAbstractButton::clicked, this, &Skinner::About_Button_Clicked);
    connect(m_controls.About_Close_Button, &QAbstractButton::clicked, this, [this] { Close_Panel(m_controls.About_Panel); });
    connect(m_controls.Directory_Ok_Button, &QAbstractButton::clicked, this, &Skinner::Directory_Ok_Clicked);
    connect(m_controls.Directory_Cancel_Button, &QAbstractButton::clicked, this, [this] { Close_Panel(m_controls.Directory_Panel); });
    connect(m_controls.Drive_Box, &DrivePicker::driveChanged, this, &Skinner::Drive_Changed);
    // Escape closes the open panel, as its cancel or close button does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] {
        for (QWidget *panel : {static_cast<QWidget *>(m_controls.Directory_Panel), static_cast<QWidget *>(m_controls.About_Panel)}) {
            if (!panel->isHidden())
                Close_Panel(panel);
        }
    });

    // The hint shows over the logo and hides over these surfaces only; every
    // other control keeps the pointer's movements to itself.
    connect(m_controls.Directory_Button, &PictureButton::mouseMoved, m_controls.Hint_Label, &QWidget::show);
    setMouseTracking(true);
    for (PictureBox *surface : {m_controls.Top_Preview, m_controls.Bottom_Preview, m_controls.Directory_Panel, m_controls.About_Panel})
        connect(surface, &PictureBox::mouseMoved, m_controls.Hint_Label, &QWidget::hide);
    connect(m_controls.Link_Button, &PictureButton::mouseMoved, m_controls.Hint_Label, &QWidget::hide);
    for (Frame *surface : {m_controls.Top_Group, m_controls.Bottom_Group, m_controls.Height_Group})
        connect(surface, &Frame::mouseMoved, m_controls.Hint_Label, &QWidget::hide);
    connect(m_controls.Title_Label, &Label::mouseMoved, m_controls.Hint_Label, &QWidget::hide);
    connect(m_controls.Save_Group, &Frame::dropped, m_controls.Hint_Label, &QWidget::hide);
}

// The window's own background.
void Skinner::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    m_controls.Hint_Label->hide();
}

// The logo opens the directory chooser in front of everything, or closes it.
void Skinner::Directory_Button_Clicked()
{
    m_controls.Hint_Label->hide();
    if (!m_controls.Directory_Panel->isHidden()) {
        Close_Panel(m_controls.Directory_Panel);
        return;
    }
    m_controls.About_Panel->hide();
    m_controls.Directory_Panel->show();
    m_controls.Directory_Panel->raise();
}

// The question mark opens the About panel in front of everything, or closes it.
void Skinner::About_Button_Clicked()
{
    if (!m_controls.About_Panel->isHidden()) {
        Close_Panel(m_controls.About_Panel);
        return;
    }
    m_controls.Directory_Panel->hide();
    m_controls.About_Panel->show();
    m_controls.About_Panel->raise();
}

// OK adopts the directory open in the picker, as the picker gives it, and
// always relists it, also when it is the current one.
void Skinner::Directory_Ok_Clicked()
{
    m_session.Set_Directory(m_controls.Directory_List->path().toStdString());
    m_session.Init_List();
    Close_Panel(m_controls.Directory_Panel);
}

// A panel that closes with the focus inside gives it back to the button
// that opens it, so that the keyboard stays where the user was.
void Skinner::Close_Panel(QWidget *panel)
{
    if (panel->isAncestorOf(QApplication::focusWidget()))
        (panel == m_controls.Directory_Panel ? m_controls.Directory_Button : m_controls.About_Button)->setFocus(Qt::OtherFocusReason);
    panel->hide();
}

// The directory picker opens the drive just chosen. A drive that cannot be
// opened (no medium, gone) puts the drive picker back on the drive of the
// directory still open, quietly, so this handling does not run again.
void Skinner::Drive_Changed()
{
    if (m_controls.Directory_List->setPath(m_controls.Drive_Box->drive()))
        return;
    const QSignalBlocker quiet(m_controls.Drive_Box);
    m_controls.Drive_Box->setDrive(m_controls.Directory_List->path());
}
