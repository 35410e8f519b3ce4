#pragma once

#include <cstdio>
#include <memory>
#include <string>

// Opening skin files. Only regular files (symbolic links followed) are ever
// opened: a directory, a FIFO or a device under a skin file's name counts as
// a file that does not open, so that reading or writing it can neither block
// nor run on without end. A path holding a NUL byte never opens: the system
// call would stop at the NUL and open some other file.
namespace skins {

struct File_Closer {
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using File_Handle = std::unique_ptr<std::FILE, File_Closer>;

enum class Write_Mode {
    Replace,    // create the file or empty an existing one
    Append,     // append to the file, creating it when missing
    Create_New, // create the file; fail when anything of that name exists
};

// False for the empty path and for a path holding a NUL byte.
bool Can_Name_A_File(const std::string &path);

// Null when the path is not an existing regular file that can be read.
File_Handle Open_For_Reading(const std::string &path);

// Null when the path names something other than a regular file, or when
// the file cannot be opened in that mode. A broken link is refused too.
File_Handle Open_For_Writing(const std::string &path, Write_Mode mode);

// Flushes and closes a written file; false when any written data may not
// have reached the file (full disk, I/O error).
bool Close_Written(File_Handle file);

// True when both paths exist and name the same file (links and hard links
// included).
bool Names_Same_File(const std::string &first, const std::string &second);

} // namespace skins
