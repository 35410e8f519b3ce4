/*
 * Works on path text alone, without asking the file system, so symbolic links stay unresolved.
 */
#include "ui/widgets/absolute_path.h"

#include <QDir>

namespace ui {

QString Root_Of(const QString &path)
{
#ifdef Q_OS_WIN
    // A bare "C:" or "C:x" has no root, so it counts as relative.
    if (path.size() >= 3 && path.at(0).isLetter() && path.at(1) == QLatin1Char(':')
        && path.at(2) == QLatin1Char('/'))
        return path.left(3);
#endif
    return path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
}

QString Clean_Absolute_Path(const QString &path)
{
    const QString root = Root_Of(path);
    if (root.isEmpty())
        return {};
    QString cleaned = QDir::cleanPath(path);
    // cleanPath keeps "/.." as it is; above the root there is only the root.
    const QString above_root = root + QStringLiteral("..");
    // Each pass drops one "..": "/../../a" becomes "/../a", then "/a".
    while (cleaned == above_root || cleaned.startsWith(above_root + QLatin1Char('/')))
        cleaned = root + cleaned.mid(above_root.size() + 1);
    return cleaned;
}

bool Is_Same_Or_Below(const QString &path, const QString &ancestor)
{
    if (ancestor.endsWith(QLatin1Char('/'))) // a root
        return path.startsWith(ancestor);
    // Equality is ruled out first, so at() stays in range; "/ab" is not below "/a", as "b" is no
    // separator.
    return path == ancestor || (path.startsWith(ancestor) && path.at(ancestor.size()) == QLatin1Char('/'));
}

QString Joined(const QString &directory, const QString &name)
{
    return directory.endsWith(QLatin1Char('/')) ? directory + name : directory + QLatin1Char('/') + name;
}

} // namespace ui
