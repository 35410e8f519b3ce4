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

    // The program's version, in place of the layout's placeholder.
    void Show_Version();

private:
    Label *version_label_;
};

} // namespace ui
