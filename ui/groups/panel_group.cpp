#include "ui/groups/panel_group.h"

#include <QApplication>

#include "ui/control_geometry.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"

namespace ui {

Panel_Group::Panel_Group(QWidget *window, controls::Control_Id button, controls::Control_Id panel)
    : Control_Group(window),
      button_(Build<Kind::Picture_Button>(button, window)),
      panel_(Build<Kind::Picture_Box>(panel, window))
{
    connect(button_, &QAbstractButton::clicked, this, &Panel_Group::Button_Clicked);
}

void Panel_Group::Move_To(int left)
{
    layout::Set_Left(panel_, left);
}

void Panel_Group::Button_Clicked()
{
    if (!panel_->isHidden()) {
        Close();
        return;
    }
    emit Opening();
    panel_->show();
    panel_->raise();
}

void Panel_Group::Close()
{
    if (panel_->isHidden())
        return;
    if (panel_->isAncestorOf(QApplication::focusWidget()))
        button_->setFocus(Qt::OtherFocusReason);
    panel_->hide();
}

void Panel_Group::Hide()
{
    panel_->hide();
}

} // namespace ui
