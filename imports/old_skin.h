#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/trash.h"
#include "imports/importer.h"
#include "skins/mix.h"

// Replace's first step: the old skin of a name out of the way, to the trash.
namespace imports {

// Moves every file of the skin `name` of `directory` to the trash through
// `trash_skin` (skins::Trash_Skin when not given), and checks that none is
// left: a trash that missed one (a file it could not look at) would leave
// the old skin parted between its place and the trash, and the new skin
// mixed with what is left, so the old one is then put back whole. Where the
// files went; nullopt with `failure` set when the old skin stays.
std::optional<std::vector<files::Trashed_File>> Trash_Old_Skin(const std::string &directory, const std::string &name,
                                                               const Trash_Skin_Call &trash_skin,
                                                               std::optional<skins::Unwritten_File> &failure);

} // namespace imports
