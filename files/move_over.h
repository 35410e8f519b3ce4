#pragma once

#include <string>

namespace files {

// Renames `from` to `to`, replacing a file that stands under `to`, in one
// step: `to` names the old file or the moved one, never neither. 0, or the
// errno of the rename.
int Move_Over(const std::string &from, const std::string &to);

} // namespace files
