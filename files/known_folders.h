#pragma once

#include <string>

// The folders Windows keeps for each user, found as Windows programs find
// them: through the known-folder call, which follows a folder the user (or
// the administrator, by policy) has moved to another drive or to a network
// share, where the environment's %APPDATA% and %USERPROFILE%\Documents would
// name the old place or none. Windows only: other systems have no such call.
namespace files {

enum class Known_Folder {
    Roaming_Application_Data, // %APPDATA%: settings that follow the user between machines
    Documents,                // the user's documents, where files made by the user belong
};

// The folder in the program's spelling (UTF-8, "/" between its directories);
// empty when the system names none for this user.
std::string Known_Folder_Path(Known_Folder folder);

} // namespace files
