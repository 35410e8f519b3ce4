#include "ui/groups/about_panel.h"

#include <QString>

#include "project/facts.h"
#include "ui/layout.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"

namespace ui {

About_Panel::About_Panel(QWidget *window)
    : Panel_Group(window, Id::About_Button, Id::About_Panel),
      version_label_(Build<Kind::Label>(Id::Version_Label, Panel()))
{
    Build<Kind::Picture_Box>(Id::About_Calculator_Picture, Panel());
    for (Id line : {Id::About_Credit_Label, Id::About_Emulator_Line, Id::About_Korvex_Label, Id::About_Heading,
                    Id::About_Mixer_Line})
        Build<Kind::Label>(line, Panel());
    Picture_Button *close_button = Build<Kind::Picture_Button>(Id::About_Close_Button, Panel());
    connect(close_button, &QAbstractButton::clicked, this, &About_Panel::Close);
}

void About_Panel::Show_Version()
{
    const QString line = QString::fromUtf8(layout::Row_Of(Id::Version_Label).caption);
    layout::Set_Caption(version_label_, line.arg(QString::fromUtf8(project::Version)));
}

} // namespace ui
