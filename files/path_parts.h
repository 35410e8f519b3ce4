#pragma once

#include <filesystem>
#include <string>

// Joining a directory and a name, and the directory of a path: the one place
// that knows how a path is parted.
namespace files {

// What a join puts between a directory and a name unless told otherwise:
// the system's own separator, "\" on Windows, "/" elsewhere.
inline constexpr char Separator = static_cast<char>(std::filesystem::path::preferred_separator);

// The separator of the program's own spelling of the paths it keeps (the
// settings file, the skins directories): "/", which both systems take (see
// path_spelling.h).
inline constexpr char Program_Separator = '/';

// The characters that end a directory's name in a path: Windows takes both.
#ifdef _WIN32
inline constexpr const char *Path_Separators = "/\\";
#else
inline constexpr const char *Path_Separators = "/";
#endif

// directory, separator, name, exactly as given: nothing is trimmed and a
// directory that already ends in a separator keeps it ("/" gives "//name",
// which still names the file in the root).
std::string Join_Path(const std::string &directory, const std::string &name, char separator = Separator);

// The directory that holds `path`: all before its last separator (either one
// on Windows), "/" for a name in the root, "." for a bare name. On Windows a
// name at a drive's root gives the drive ("C:"), which a join makes the root
// again.
std::string Directory_Of(const std::string &path);

// The directory above `path`, as one to open: Directory_Of, except that a
// name at a drive's root gives that root ("C:\"), not the drive, which
// Windows takes for the drive's working directory.
std::string Directory_Above(const std::string &path);

} // namespace files
