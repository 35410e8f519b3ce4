#pragma once

#include "settings/program_places.h"

// Where the program keeps its settings and its skins, as the window asks for
// them: the settings layer's rule (settings/program_places.h), named here so
// that the window reaches it through the session.
namespace session {

using settings::Place_Program;
using settings::Preparation_Failure;
using settings::Program_Layout;
using settings::Program_Places;
using settings::User_Directories;

} // namespace session
