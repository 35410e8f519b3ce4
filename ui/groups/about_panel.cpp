#include "ui/groups/about_panel.h"

#include <QString>

#include "project/facts.h"
#include "ui/control_geometry.h"
#include "ui/groups/panel_switch.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"

namespace ui {

namespace {

using Id = controls::Control_Id;
using Kind = layout::Kind;

} // namespace

About_Panel::About_Panel(QWidget *window) : QObject(window)
{
    Picture_Button *about_button = controls_.Build<Kind::Picture_Button>(Id::About_Button, window);
    panel_ = controls_.Build<Kind::Picture_Box>(Id::About_Panel, window);
    controls_.Build<Kind::Picture_Box>(Id::About_Calculator_Picture, panel_);
    Picture_Button *close_button = controls_.Build<Kind::Picture_Button>(Id::About_Close_Button, panel_);
    version_label_ = controls_.Build<Kind::Label>(Id::Version_Label, panel_);
    for (Id line : {Id::About_Credit_Label, Id::About_Emulator_Line, Id::About_Korvex_Label, Id::About_Heading,
                    Id::About_Mixer_Line})
        controls_.Build<Kind::Label>(line, panel_);

    switch_ = new Panel_Switch(about_button, panel_);
    connect(switch_, &Panel_Switch::Opening, this, &About_Panel::Opening);
    connect(close_button, &QAbstractButton::clicked, switch_, &Panel_Switch::Close);
}

void About_Panel::Show_Language(lang::Language language)
{
    controls_.Show_Texts(language);
}

void About_Panel::Show_Version()
{
    layout::Set_Caption(version_label_, QStringLiteral("Version ") + QString::fromUtf8(project::Version));
}

void About_Panel::Move_To(int left)
{
    layout::Set_Left(panel_, left);
}

void About_Panel::Close()
{
    switch_->Close();
}

void About_Panel::Hide()
{
    switch_->Hide();
}

} // namespace ui
