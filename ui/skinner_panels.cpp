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
    connect(Picture1, &PictureBox::clicked, this, &Skinner::Picture1_Click);
    connect(Picture3, &PictureBox::clicked, this, &Skinner::Picture3_Click);
    connect(Picture5, &PictureBox::clicked, Fenetre, &QWidget::hide);
    connect(Picture4, &PictureBox::clicked, this, &Skinner::Picture4_Click);
    connect(Picture6, &PictureBox::clicked, ChoixDir, &QWidget::hide);
    connect(Drive1, &DrivePicker::driveChanged, this, &Skinner::Drive1_Change);

    // The hint shows over the logo and hides over these surfaces only; every
    // other control keeps the pointer's movements to itself.
    connect(Picture1, &PictureBox::mouseMoved, Label11, &QWidget::show);
    setMouseTracking(true);
    for (PictureBox *surface : {Haut, Bas, cadenas, ChoixDir, Fenetre})
        connect(surface, &PictureBox::mouseMoved, Label11, &QWidget::hide);
    for (Frame *surface : {Frame1, Frame2, Frame4})
        connect(surface, &Frame::mouseMoved, Label11, &QWidget::hide);
    connect(Label5, &Label::mouseMoved, Label11, &QWidget::hide);
    connect(Frame3, &Frame::dropped, Label11, &QWidget::hide);
}

// The window's own background.
void Skinner::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    Label11->hide();
}

// The logo opens the directory chooser in front of everything, or closes it.
void Skinner::Picture1_Click()
{
    Label11->hide();
    if (!ChoixDir->isHidden()) {
        ChoixDir->hide();
        return;
    }
    Fenetre->hide();
    ChoixDir->show();
    ChoixDir->raise();
}

// The question mark opens the About panel in front of everything, or closes it.
void Skinner::Picture3_Click()
{
    if (!Fenetre->isHidden()) {
        Fenetre->hide();
        return;
    }
    ChoixDir->hide();
    Fenetre->show();
    Fenetre->raise();
}

// OK adopts the directory open in the picker, as the picker gives it, and
// always relists it, also when it is the current one.
void Skinner::Picture4_Click()
{
    Rep_Skins = Dir1->path().toStdString();
    Init_List();
    ChoixDir->hide();
}

// The directory picker opens the drive just chosen. A drive that cannot be
// opened (no medium, gone) puts the drive picker back on the drive of the
// directory still open, quietly, so this handling does not run again.
void Skinner::Drive1_Change()
{
    if (Dir1->setPath(Drive1->drive()))
        return;
    const QSignalBlocker quiet(Drive1);
    Drive1->setDrive(Dir1->path());
}
