#pragma once
#include <string>

namespace files {

// What to watch so that every change of a directory's entries is seen: the
// directory itself while it is one, and the nearest directory above it that
// exists, where the directory's making, removal, renaming away and return
// show as changes of one entry, the one on the way down to it.
struct Watched_Places {
    bool directory = false; // the directory itself is one
    std::string above;      // empty when no directory above exists (a root)
    std::string entry;      // the name in `above` on the way to the directory
};

// Nothing for the empty path, which names no directory. Separators at the
// end of the path are no part of its last name.
Watched_Places Places_To_Watch(const std::string &directory);

} // namespace files
