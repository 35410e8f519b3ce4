#pragma once

#include <string>

namespace files {

// Copies the regular file `from` to the name `to`, which must be free: an
// existing file, directory or link of that name is never replaced (EEXIST).
// The copy keeps the source's permission bits, less the umask, and is made
// durable before it counts as done. 0, or the errno of the step that failed.
// The copy is written unnamed and linked to its name once whole and flushed
// (see Atomic_Replace), so no partial file is ever left behind, not even by
// a program killed half-way.
int Copy_To_New_File(const std::string &from, const std::string &to);

} // namespace files
