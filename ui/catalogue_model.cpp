#include "ui/catalogue_model.h"

#include "ui/display_name.h"

namespace ui {

Catalogue_Model::Catalogue_Model(const std::vector<std::string> &catalogue, QObject *parent)
    : QAbstractListModel(parent), catalogue_(catalogue)
{
}

int Catalogue_Model::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(catalogue_.size());
}

QVariant Catalogue_Model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    return Display_Name(catalogue_[static_cast<std::size_t>(index.row())]);
}

} // namespace ui
