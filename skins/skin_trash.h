#pragma once

#include <string>

#include "files/trash.h"

// A skin moved to the trash, or removed for good, as one unit.
namespace skins {

// Moves every file of the skin `name` in `directory` that exists (its five
// files, each found as the catalogue finds it, suffix spellings included)
// to the trash as one unit. A skin with no file at all gives ENOENT.
files::Trash_Outcome Trash_Skin(const std::string &directory, const std::string &name);

// Removes the same files for good, for a folder whose file system has no
// trash (see files::Delete_For_Good).
files::Group_Outcome Delete_Skin_For_Good(const std::string &directory, const std::string &name);

} // namespace skins
