#pragma once
#include <optional>
#include <string>

namespace settings {

// The program's settings file, beside the program: the skins directory and the
// interface language, carried from one run to the next.
inline constexpr const char *File_Name = "quarvel.ini", *Section = "Skins",
                            *Key_Repertoire = "Repertoire", *Key_Langue = "Langue";

// The directory, "/" and the file name; the separator is always inserted.
std::string Settings_Path(const std::string &program_directory);

// What the settings file carries from one run to the next.
struct Settings {
    std::string directory; // "Repertoire": the skins directory
    std::string language;  // "Langue": the language code, "EN" or "FR" when written by the program
};

// Start-up reading. nullopt when the file cannot be opened for reading
// (missing, unreadable, not a regular file): the caller keeps its defaults.
// Otherwise each value without leading and trailing spaces and cut at a NUL
// byte; a missing key gives "".
std::optional<Settings> Read_Settings(const std::string &path);

// Close-time writing of both keys, each without leading and trailing spaces.
// True when both were stored. A value that holds a line end cannot be stored.
bool Write_Settings(const std::string &path, const Settings &settings);

// Start-up reading. When the file cannot be opened for reading (missing,
// unreadable, not a regular file) nothing is read, both values keep what they
// held and the result is false. Otherwise "Repertoire" goes into rep_skins and
// "Langue" into code_langue, each without leading and trailing spaces and cut at
// a NUL byte; a missing key gives "" (the earlier value is not kept).
bool Read_Settings(const std::string &path, std::string &rep_skins, std::string &code_langue);

// Close-time writing: "Repertoire" then "Langue", each without leading and
// trailing spaces. Both are attempted; true when both were stored. A value that
// holds a line end cannot be stored and leaves its key as it was.
bool Write_Settings(const std::string &path, const std::string &rep_skins,
                    const std::string &code_langue);

} // namespace settings
