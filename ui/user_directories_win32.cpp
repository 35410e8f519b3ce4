#include "ui/user_directories.h"

#include <string>

#include <QCoreApplication>

#include "files/known_folders.h"
#include "files/path_parts.h"

namespace ui {

namespace {

// The program's folder in a known folder of the user's, named after the
// application, with the program's separator as the known folder has it;
// empty when the system names no such folder.
std::string Own_Folder_In(files::Known_Folder folder)
{
    const std::string known = files::Known_Folder_Path(folder);
    if (known.empty())
        return known;
    return files::Join_Path(known, QCoreApplication::applicationName().toStdString(), files::Program_Separator);
}

} // namespace

// The settings in the roaming application data (%APPDATA%\Quarvel), where
// Windows programs keep theirs; the skins in the user's Documents
// (Documents\Quarvel\Skins): they are files the user makes, opens in other
// programs and backs up, which Windows hides nowhere, unlike application data.
session::User_Directories Find_User_Directories()
{
    return {Own_Folder_In(files::Known_Folder::Roaming_Application_Data),
            Own_Folder_In(files::Known_Folder::Documents)};
}

} // namespace ui
