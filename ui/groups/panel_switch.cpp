#include "ui/groups/panel_switch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

namespace ui {

Panel_Switch::Panel_Switch(QAbstractButton *button, QWidget *panel) : QObject(panel), button_(button), panel_(panel)
{
    connect(button, &QAbstractButton::clicked, this, &Panel_Switch::Button_Clicked);
}

void Panel_Switch::Button_Clicked()
{
    if (!panel_->isHidden()) {
        Close();
        return;
    }
    emit Opening();
    panel_->show();
    panel_->raise();
}

void Panel_Switch::Close()
{
    if (panel_->isHidden())
        return;
    if (panel_->isAncestorOf(QApplication::focusWidget()))
        button_->setFocus(Qt::OtherFocusReason);
    panel_->hide();
}

void Panel_Switch::Hide()
{
    panel_->hide();
}

} // namespace ui
