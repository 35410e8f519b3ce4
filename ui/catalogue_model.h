#pragma once
#include <string>
#include <vector>

#include <QAbstractListModel>

namespace ui {

// The catalogue of the session as one list model, which both skin lists
// show, each with a selection of its own. Names are decoded only for the
// rows on screen.
class Catalogue_Model : public QAbstractListModel
{
    Q_OBJECT
public:
    Catalogue_Model(const std::vector<std::string> &catalogue, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Around a replacement of the catalogue: the views drop their selections.
    void Begin_Change() { beginResetModel(); }
    void End_Change() { endResetModel(); }

private:
    const std::vector<std::string> &catalogue_;
};

} // namespace ui
