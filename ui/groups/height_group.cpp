#include "ui/groups/height_group.h"

#include <QKeySequence>
#include <QRadioButton>
#include <QShortcut>
#include <QWidget>

#include "ui_skinner.h"

namespace ui {

namespace {

// Two option buttons of a group are one tab stop, at the selected one; the
// other still takes the focus by a click.
void Make_Group_One_Stop(QRadioButton *option)
{
    const auto follow = [option](bool checked) {
        option->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    };
    follow(option->isChecked());
    QObject::connect(option, &QAbstractButton::toggled, option, follow);
}

} // namespace

Height_Group::Height_Group(const Ui::Skinner &form, QWidget *window)
    : QObject(window), full_height_option_(form.Full_Height_Option), short_height_option_(form.Short_Height_Option)
{
    Make_Group_One_Stop(full_height_option_);
    Make_Group_One_Stop(short_height_option_);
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
