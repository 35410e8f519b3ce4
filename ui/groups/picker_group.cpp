#include "ui/groups/picker_group.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QListView>

#include "ui/widgets/label.h"

namespace ui {

Picker_Group::Picker_Group(QWidget *window, const Picker_Controls &controls, QAbstractItemModel *catalogue)
    : QObject(window), list_(controls.list), name_label_(controls.name_label)
{
    list_->setModel(catalogue);
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { emit Row_Chosen(current.row()); });
    connect(controls.prior_button, &QAbstractButton::clicked, this, &Picker_Group::Prior_Clicked);
    connect(controls.next_button, &QAbstractButton::clicked, this, &Picker_Group::Next_Clicked);
}

void Picker_Group::Show_Row(int row)
{
    list_->setCurrentIndex(list_->model()->index(row, 0));
}

void Picker_Group::Show_Name(const QString &name)
{
    name_label_->Set_Caption(name);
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
