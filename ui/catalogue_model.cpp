#include "ui/catalogue_model.h"

#include <QCoreApplication>
#include <QStringList>

#include "session/skin_names.h"
#include "ui/display_name.h"
#include "ui/picture_file.h"
#include "ui/save_messages.h"

namespace ui {

namespace {

QString Lack_Text(const char *source)
{
    return QCoreApplication::translate("catalogue_model", source);
}

// Whether the preview would show nothing of a picture file that is there.
bool Cannot_Be_Shown(const std::string &path)
{
    if (!Identity_Of(path))
        return false; // missing: said so apart
    const std::optional<Picture_File> file = Read_Picture_File(path);
    return !file || !Decode_Picture(file->bytes);
}

} // namespace

Catalogue_Model::Catalogue_Model(const session::Mixing_Session &session, QObject *parent)
    : QAbstractListModel(parent), session_(session)
{
}

int Catalogue_Model::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(session_.Catalogue().size());
}

QVariant Catalogue_Model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::string &name = session_.Catalogue()[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return Display_Name(name);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        const QString lacks = What_Skin_Lacks(name);
        return lacks.isEmpty() ? QVariant() : QVariant(lacks);
    }
    default:
        return {};
    }
}

// "Missing: Ocean3.bmp, Ocean.msk", and on a line of its own the pictures
// there that the preview cannot show; "" for a whole skin.
QString Catalogue_Model::What_Skin_Lacks(const std::string &name) const
{
    QStringList lines;
    QStringList missing;
    for (const std::string &file : session_.Missing_Files(name))
        missing.append(Display_Name(file));
    if (!missing.isEmpty())
        lines.append(
            Lack_Text(QT_TRANSLATE_NOOP("catalogue_model", "Missing: %1")).arg(missing.join(QStringLiteral(", "))));
    const session::Picture_Paths pictures = session::Pictures_Of(session_.Directory(), name);
    QStringList unshown;
    for (const std::string &path : {pictures.top, pictures.bottom})
        if (Cannot_Be_Shown(path))
            unshown.append(save_messages::File_Name_Of(path));
    if (!unshown.isEmpty())
        lines.append(Lack_Text(QT_TRANSLATE_NOOP("catalogue_model", "Cannot be shown: %1"))
                         .arg(unshown.join(QStringLiteral(", "))));
    return lines.join(QLatin1Char('\n'));
}

} // namespace ui
