#pragma once

#include <string>

// Where the running program itself lies.
namespace files {

// The directory that holds the running program, as the system names it:
// on Linux the bytes of the path /proc/self/exe links to, whatever their
// encoding; on Windows the module's own path in the program's spelling
// (UTF-8, "/" between its directories). Empty when it cannot be known (no
// /proc, a path that is not whole UTF-16): the program then has no place
// of its own.
std::string Program_Directory();

} // namespace files
