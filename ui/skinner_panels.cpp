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
    connect(m_controls.Picture1, &QAbstractButton::clicked, this, &Skinner::Picture1_Click);
    connect(m_controls.Picture3, &QAbstractButton::clicked, this, &Skinner::Picture3_Click);
    connect(m_controls.Picture5, &QAbstractButton::clicked, this, [this] { Close_Panel(m_controls.Fenetre); });
    connect(m_controls.Picture4, &QAbstractButton::clicked, this, &Skinner::Picture4_Click);
    connect(m_controls.Picture6, &QAbstractButton::clicked, this, [this] { Close_Panel(m_controls.ChoixDir); });
    connect(m_controls.Drive1, &DrivePicker::driveChanged, this, &Skinner::Drive1_Change);
    // Escape closes the open panel, as its cancel or close button does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] {
        for (QWidget *panel : {static_cast<QWidget *>(m_controls.ChoixDir), static_cast<QWidget *>(m_controls.Fenetre)}) {
            if (!panel->isHidden())
                Close_Panel(panel);
        }
    });

    // The hint shows over the logo and hides over these surfaces only; every
    // other control keeps the pointer's movements to itself.
    connect(m_controls.Picture1, &PictureButton::mouseMoved, m_controls.Label11, &QWidget::show);
    setMouseTracking(true);
    for (PictureBox *surface : {m_controls.Haut, m_controls.Bas, m_controls.ChoixDir, m_controls.Fenetre})
        connect(surface, &PictureBox::mouseMoved, m_controls.Label11, &QWidget::hide);
    connect(m_controls.cadenas, &PictureButton::mouseMoved, m_controls.Label11, &QWidget::hide);
    for (Frame *surface : {m_controls.Frame1, m_controls.Frame2, m_controls.Frame4})
        connect(surface, &Frame::mouseMoved, m_controls.Label11, &QWidget::hide);
    connect(m_controls.Label5, &Label::mouseMoved, m_controls.Label11, &QWidget::hide);
    connect(m_controls.Frame3, &Frame::dropped, m_controls.Label11, &QWidget::hide);
}

// The window's own background.
void Skinner::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    m_controls.Label11->hide();
}

// The logo opens the directory chooser in front of everything, or closes it.
void Skinner::Picture1_Click()
{
    m_controls.Label11->hide();
    if (!m_controls.ChoixDir->isHidden()) {
        Close_Panel(m_controls.ChoixDir);
        return;
    }
    m_controls.Fenetre->hide();
    m_controls.ChoixDir->show();
    m_controls.ChoixDir->raise();
}

// The question mark opens the About panel in front of everything, or closes it.
void Skinner::Picture3_Click()
{
    if (!m_controls.Fenetre->isHidden()) {
        Close_Panel(m_controls.Fenetre);
        return;
    }
    m_controls.ChoixDir->hide();
    m_controls.Fenetre->show();
    m_controls.Fenetre->raise();
}

// OK adopts the directory open in the picker, as the picker gives it, and
// always relists it, also when it is the current one.
void Skinner::Picture4_Click()
{
    m_session.Set_Directory(m_controls.Dir1->path().toStdString());
    m_session.Init_List();
    Close_Panel(m_controls.ChoixDir);
}

// A panel that closes with the focus inside gives it back to the button
// that opens it, so that the keyboard stays where the user was.
void Skinner::Close_Panel(QWidget *panel)
{
    if (panel->isAncestorOf(QApplication::focusWidget()))
        (panel == m_controls.ChoixDir ? m_controls.Picture1 : m_controls.Picture3)->setFocus(Qt::OtherFocusReason);
    panel->hide();
}

// The directory picker opens the drive just chosen. A drive that cannot be
// opened (no medium, gone) puts the drive picker back on the drive of the
// directory still open, quietly, so this handling does not run again.
void Skinner::Drive1_Change()
{
    if (m_controls.Dir1->setPath(m_controls.Drive1->drive()))
        return;
    const QSignalBlocker quiet(m_controls.Drive1);
    m_controls.Drive1->setDrive(m_controls.Dir1->path());
}
