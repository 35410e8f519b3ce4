#include "ui/widgets/absolute_path.h"

#include <QDir>

namespace ui {

QString Clean_Absolute_Path(const QString &path)
{
    if (path.isEmpty() || !path.startsWith(QLatin1Char('/')))
        return {};
    QString cleaned = QDir::cleanPath(path);
    // cleanPath keeps "/.." as it is; above the root there is only the root.
    while (cleaned == QLatin1String("/..") || cleaned.startsWith(QLatin1String("/../")))
        cleaned = cleaned.size() == 3 ? QStringLiteral("/") : cleaned.mid(3);
    return cleaned;
}

bool Is_Same_Or_Below(const QString &path, const QString &ancestor)
{
    if (ancestor == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    return path == ancestor
        || (path.startsWith(ancestor) && path.at(ancestor.size()) == QLatin1Char('/'));
}

} // namespace ui
