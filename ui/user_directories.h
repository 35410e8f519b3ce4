#pragma once

#include "settings/program_places.h"

namespace ui {

// The program's own directories in the user's part of the system, as each
// system names them (see settings::User_Directories).
settings::User_Directories Find_User_Directories();

} // namespace ui
