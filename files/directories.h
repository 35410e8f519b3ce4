#pragma once

#include <string>
#include <vector>

#include "files/directory_reader.h"

namespace files {

// Makes `directory` and each missing parent (mode 0700 less the umask, as
// the user's own directories are; on Windows with the rights they inherit): 0, or the errno of the first one that
// could not be made (ENOTDIR when a file stands in the way). One that
// exists, or that someone else makes meanwhile, counts as made.
int Make_Directories(const std::string &directory);

// True when `directory` exists as a directory in which this process cannot
// create files; false for a writable directory and for a missing one. On
// Windows, whose access lists only an attempt reads truly, a file is made
// in it and removed.
bool Is_Read_Only_Directory(const std::string &directory);

// `path` with its last name as the directory stores it: itself where names
// keep their case; on Windows, whose names ignore it, the stored spelling
// of the file that `path` finds ("ocean1.bmp" finding Ocean1.BMP gives
// "...\\Ocean1.BMP"). `path` itself when the name cannot be looked up.
std::string Stored_Spelling(const std::string &path);

// Whether an entry listed from `directory` is of `kind` (Regular or
// Directory), a link counting as what it names: the listing tells the kind,
// only links (and file systems that do not say) cost a look at the file.
bool Is_Of_Kind(const std::string &directory, const Directory_Entry &entry, Entry_Kind kind);

// The names of the regular files of `directory` (links to them included),
// or the errno of listing it.
int List_Regular_Files(const std::string &directory, std::vector<std::string> &names);

// The same for its subdirectories (links to them included).
int List_Subdirectories(const std::string &directory, std::vector<std::string> &names);

} // namespace files
