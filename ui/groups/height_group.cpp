#include "ui/groups/height_group.h"

#include <QKeySequence>
#include <QRadioButton>
#include <QShortcut>
#include <QWidget>

#include "ui/widgets/frame.h"
#include "ui/widgets/label.h"

namespace ui {

Height_Group::Height_Group(QWidget *window)
    : Control_Group(window)
{
    Frame *frame = Build<Kind::Frame>(Id::Height_Group, window);
    full_height_option_ = Build<Kind::Option_Button>(Id::Full_Height_Option, frame);
    short_height_option_ = Build<Kind::Option_Button>(Id::Short_Height_Option, frame);
    Build<Kind::Label>(Id::Height_Key_Label, frame);
    Build<Kind::Label>(Id::Height_Heading, frame);

    connect(short_height_option_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            emit Height_Chosen(true);
    });
    connect(full_height_option_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            emit Height_Chosen(false);
    });
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Y), window), &QShortcut::activated, this,
            &Height_Group::Switch_Requested);
}

void Height_Group::Show_Height(bool short_height)
{
    (short_height ? short_height_option_ : full_height_option_)->setChecked(true);
}

} // namespace ui
