#pragma once

#include "session/program_places.h"

namespace ui {

// The program's own directories in the user's part of the system, as each
// system names them (see session::User_Directories).
session::User_Directories Find_User_Directories();

} // namespace ui
