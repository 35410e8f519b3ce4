#pragma once

#include <string>

namespace files {

// Copies the regular file `from` to the name `to`, which must be free: an
// existing file, directory or link of that name is never replaced (EEXIST).
// The copy keeps the source's permission bits, less the umask, and is made
// durable before it counts as done. 0, or the errno of the step that failed;
// a copy that fails half-way is removed, so no partial file is left behind.
int Copy_To_New_File(const std::string &from, const std::string &to);

} // namespace files
