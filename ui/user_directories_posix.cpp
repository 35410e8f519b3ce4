#include "ui/user_directories.h"

#include <QStandardPaths>

namespace ui {

// Qt follows the XDG base directories and names the program's own folder in
// them after the application.
session::User_Directories Find_User_Directories()
{
    return {QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString(),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()};
}

} // namespace ui
