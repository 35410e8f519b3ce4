#include "ui/groups/picker_group.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QListView>

#include "ui/widgets/command_button.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/label.h"

namespace ui {

Picker_Group::Picker_Group(QWidget *window, const Picker_Rows &rows, QAbstractItemModel *catalogue)
    : Control_Group(window)
{
    Frame *group = Build<Kind::Frame>(rows.group, window);
    list_ = Build<Kind::List_Box>(rows.list, group);
    Command_Button *prior_button = Build<Kind::Command_Button>(rows.prior_button, group);
    Command_Button *next_button = Build<Kind::Command_Button>(rows.next_button, group);
    Build<Kind::Label>(rows.heading, group);
    name_label_ = Build<Kind::Label>(rows.name_label, group);

    list_->setModel(catalogue);
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { emit Row_Chosen(current.row()); });
    connect(prior_button, &QAbstractButton::clicked, this, &Picker_Group::Prior_Clicked);
    connect(next_button, &QAbstractButton::clicked, this, &Picker_Group::Next_Clicked);
}

void Picker_Group::Show_Row(int row)
{
    list_->setCurrentIndex(list_->model()->index(row, 0));
}

void Picker_Group::Show_Name(const QString &name)
{
    layout::Set_Caption(name_label_, name);
}

void Picker_Group::Remember_Place()
{
    place_.Remember(list_);
}

void Picker_Group::Restore_Place()
{
    place_.Restore(list_);
}

} // namespace ui
