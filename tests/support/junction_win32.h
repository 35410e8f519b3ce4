#pragma once
// A junction: a directory entry that Windows follows to another directory,
// as a user makes one with "mklink /J". No privilege is needed for it.
#include <string>

namespace test_support {

// Makes the junction `link` (a new name) to the directory `target`, both
// absolute UTF-8 paths: 0, or the system's error code when it cannot be made
// (Wine 8 makes none).
unsigned long Make_Junction(const std::string &link, const std::string &target);

} // namespace test_support
