#pragma once
#include <string>

#include <QAbstractListModel>
#include <QString>

#include "session/mixing_session.h"

namespace ui {

// The catalogue of the session as one list model, which both skin lists
// show, each with a selection of its own. Names are decoded only for the
// rows on screen. A row's tooltip and its description to a screen reader
// say what its skin lacks, looked at only for the row asked about.
class Catalogue_Model : public QAbstractListModel
{
    Q_OBJECT
public:
    Catalogue_Model(const session::Mixing_Session &session, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Around a replacement of the catalogue: the views drop their selections.
    void Begin_Change() { beginResetModel(); }
    void End_Change() { endResetModel(); }

private:
    QString What_Skin_Lacks(const std::string &name) const;

    const session::Mixing_Session &session_;
};

} // namespace ui
