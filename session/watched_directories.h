#pragma once
#include <string>
#include <vector>

namespace session {

// What to watch so that every change of a skins directory's catalogue is
// seen: the directory itself while it is one, and the nearest directory
// above it that exists, where the directory's removal, renaming away and
// return show. Nothing for the empty path, which names no directory.
std::vector<std::string> Directories_To_Watch(const std::string &directory);

} // namespace session
