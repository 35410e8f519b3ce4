#pragma once
#include "ui/groups/panel_group.h"

class QWidget;

namespace ui {

class Label;

// The About panel, which the question mark opens.
class About_Panel : public Panel_Group
{
    Q_OBJECT
public:
    explicit About_Panel(QWidget *window);

    // The version line: the layout's line with the program's version in it.
    void Show_Version();

private:
    Label *version_label_;
};

} // namespace ui
