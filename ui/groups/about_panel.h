#pragma once
#include <QString>

#include "ui/groups/panel_group.h"

class QWidget;

namespace Ui {
class Skinner;
}

namespace ui {

class Label;

// The About panel, which the question mark opens.
class About_Panel : public Panel_Group
{
    Q_OBJECT
public:
    About_Panel(const Ui::Skinner &form, QWidget *window);

    // The version line: the form's line with the program's version in it.
    void Show_Version();

private:
    Label *version_label_;
    QString version_line_;
};

} // namespace ui
