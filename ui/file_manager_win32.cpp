#include "ui/file_manager.h"

#include <QDir>
#include <QProcess>
#include <QString>

namespace ui {

namespace file_manager {

namespace {

// Windows names files in UTF-16; the file layer hands them on as UTF-8.
QString Native(const std::string &path)
{
    return QDir::toNativeSeparators(QString::fromStdString(path));
}

} // namespace

// Explorer reads its own command line, not as the C library splits it:
// "/select," and the quoted path are one argument, passed as they are,
// never through a shell. A skin's path holds no double quote (Windows
// names allow none).
void Show(const std::string &directory, const std::string &file)
{
    QProcess explorer;
    explorer.setProgram(QStringLiteral("explorer.exe"));
    if (file.empty())
        explorer.setNativeArguments(QLatin1Char('"') + Native(directory) + QLatin1Char('"'));
    else
        explorer.setNativeArguments(QStringLiteral("/select,\"") + Native(file) + QLatin1Char('"'));
    explorer.startDetached();
}

} // namespace file_manager

} // namespace ui
