#pragma once
#include <string>

namespace settings {

// Where the settings file of a program kept beside itself (a build tree, a
// copy of one) is read at start and written at close; an installed program
// keeps it in the user's configuration directory (see program_places.h).
//
// A program directory that can be written keeps the file beside the program.
// One that exists but cannot be written (an install owned by another user, a
// read-only file system) sends the writing to the user's configuration
// directory, which is created when missing, and the reading there too once a
// readable file exists there; until then the copy beside the program, if any,
// is read. A program directory that is gone is treated as before: the file is
// looked for beside it, and writing there fails unnoticed. Without a
// configuration directory the program directory serves in every case.
struct Settings_Place {
    std::string read_path;
    std::string write_path;
    // The directory to create before writing; empty when none is to be made.
    std::string directory_to_create;
};

Settings_Place Place_Settings(const std::string &program_directory, const std::string &config_directory,
                              bool program_directory_read_only);

} // namespace settings
