#include "ui/groups/about_panel.h"

#include "project/facts.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"
#include "ui_skinner.h"

namespace ui {

About_Panel::About_Panel(const Ui::Skinner &form, QWidget *window)
    : Panel_Group(window, form.About_Button, form.About_Panel),
      version_label_(form.Version_Label),
      version_line_(form.Version_Label->text())
{
    connect(form.About_Close_Button, &QAbstractButton::clicked, this, &About_Panel::Close);
}

void About_Panel::Show_Version()
{
    version_label_->Set_Caption(version_line_.arg(QString::fromUtf8(project::Version)));
}

} // namespace ui
