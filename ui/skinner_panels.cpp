// The directory chooser, the About panel and the hint beside the logo.
#include "ui/skinner.h"

#include <QMouseEvent>
#include <QSignalBlocker>

#include "ui/widgets/dir_picker.h"
#include "ui/widgets/drive_picker.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"

void Skinner::Connect_Panels()
{
    connect(m_controls.Directory_Button, &PictureBox::clicked, this, &Skinner::Directory_Button_Clicked);
    connect(m_controls.About_Button, &PictureBox::clicked, this, &Skinner::About_Button_Clicked);
    connect(m_controls.About_Close_Button, &PictureBox::clicked, m_controls.About_Panel, &QWidget::hide);
    connect(m_controls.Directory_Ok_Button, &PictureBox::clicked, this, &Skinner::Directory_Ok_Clicked);
    connect(m_controls.Directory_Cancel_Button, &PictureBox::clicked, m_controls.Directory_Panel, &QWidget::hide);
    connect(m_controls.Drive_Box, &DrivePicker::driveChanged, this, &Skinner::Drive_Changed);

    // The hint shows over the logo and hides over these surfaces only; every
    // other control keeps the pointer's movements to itself.
    connect(m_controls.Directory_Button, &PictureBox::mouseMoved, m_controls.Hint_Label, &QWidget::show);
    setMouseTracking(true);
    for (PictureBox *surface : {m_controls.Top_Preview, m_controls.Bottom_Preview, m_controls.Link_Button, m_controls.Directory_Panel, m_controls.About_Panel})
        connect(surface, &PictureBox::mouseMoved, m_controls.Hint_Label, &QWidget::hide);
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
        m_controls.Directory_Panel->hide();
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
        m_controls.About_Panel->hide();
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
    m_controls.Directory_Panel->hide();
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
