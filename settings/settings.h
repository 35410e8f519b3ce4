#pragma once
#include <optional>
#include <string>

#include "lang/language.h"

namespace settings {

// The program's settings file, beside the program: the skins directory and the
// interface language, carried from one run to the next.
inline constexpr const char *File_Name = "quarvel.ini", *Section = "Skins", *Key_Repertoire = "Repertoire",
                            *Key_Langue = "Langue";

// The directory, "/" and the file name; the separator is always inserted,
// the program's own on every system (files::Program_Separator).
std::string Settings_Path(const std::string &program_directory);

// What the settings file carries from one run to the next, each value with
// its default. The default skins directory depends on where the program
// keeps its things (see program_places.h): the caller gives it.
struct Settings {
    std::string directory;                            // "Repertoire": the skins directory
    lang::Language language = lang::Language::French; // "Langue": "EN" is English, any other code French
};

// Start-up reading, in one pass over the file. nullopt when the file cannot
// be opened for reading (missing, unreadable, not a regular file): the caller
// keeps its defaults. Otherwise each value without one pair of enclosing
// double quotes (see Read_Profile_String), cut at a NUL byte and without
// leading and trailing spaces; a missing "Repertoire" gives "", a missing
// "Langue" French. On Windows the directory comes with "/" between its
// directories, however the file spells it.
std::optional<Settings> Read_Settings(const std::string &path);

// Close-time writing of both keys, "Repertoire" then "Langue" ("EN" or
// "FR"), the directory without leading and trailing spaces, in one atomic
// replacement of the file. True when both were stored. A directory that
// holds a line end cannot be stored and leaves its key as it was, while the
// language is still written. On Windows the directory is written with "\\",
// as Windows programs write paths.
bool Write_Settings(const std::string &path, const Settings &settings);

} // namespace settings
