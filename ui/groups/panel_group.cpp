#include "ui/groups/panel_group.h"

#include <QApplication>

#include "ui/twips.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"

namespace ui {

Panel_Group::Panel_Group(QWidget *window, Picture_Button *button, Picture_Box *panel)
    : QObject(window), button_(button), panel_(panel)
{
    // Closed until its button opens it.
    panel_->hide();
    connect(button_, &QAbstractButton::clicked, this, &Panel_Group::Button_Clicked);
}

void Panel_Group::Move_To(int left)
{
    panel_->move(Pixels(left), panel_->y());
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
