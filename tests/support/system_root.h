#pragma once
// The root of the file system as the directory chooser starts from it and
// shows it: "/" on POSIX systems, the system drive ("C:/", shown "C:\" and
// captioned "C:") on Windows.
#include <QDir>
#include <QString>
#include <QStringList>

namespace test_support {

inline QString Root_Path()
{
    return QDir::rootPath();
}

// The root as the directory picker lists it.
inline QString Root_Text()
{
    return QDir::toNativeSeparators(Root_Path());
}

// The root as the drive picker captions it.
inline QString Root_Caption()
{
    return Root_Path() == QStringLiteral("/") ? Root_Path() : Root_Path().left(2);
}

// The names of the directories of `path` below the root.
inline QStringList Below_Root(const QString &path)
{
    return path.mid(Root_Path().size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

} // namespace test_support
