#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// The five files of a skin share one skin name: <name>1.bmp (top picture),
// <name>2.bmp (bottom picture), <name>3.bmp (third picture), <name>.ini and
// <name>.msk. Strings are raw bytes (UTF-8 on this platform).
namespace skins {

inline constexpr const char *Suffix_Top = "1.bmp", *Suffix_Bottom = "2.bmp", *Suffix_Third = "3.bmp",
                            *Suffix_Ini = ".ini", *Suffix_Msk = ".msk";
inline constexpr std::array<const char *, 5> Skin_Suffixes = {Suffix_Top, Suffix_Bottom, Suffix_Third, Suffix_Ini,
                                                              Suffix_Msk};

// The skin file's name joined to the directory (files::Join_Path), exactly
// as given: nothing is trimmed and a directory that already ends in a
// separator ("/") keeps it, giving "//Classic1.bmp", which still names the
// file.
std::string Skin_Path(const std::string &directory, const std::string &skin_name, const std::string &suffix);

// The path to read a skin's file from. Skin files are made on file systems
// that ignore letter case, where "Classic1.bmp" opens CLASSIC1.BMP, and the
// catalogue lists CLASSIC2.BMP as "CLASSIC". So when Skin_Path names no
// regular file (a link to one counts), the suffix is tried in its other
// letter cases: all small, all capitals, then the mixed forms in a fixed
// order ("1.bmp", "1.BMP", "1.Bmp", "1.bMp", ...), and the first regular file
// found is the answer. The directory and the skin name stay exactly as given.
// When nothing is found, Skin_Path itself, so that opening it fails as it
// would have. Costs a few status calls, never a directory listing. Meant for
// the five skin suffixes (three letters each): a suffix with more letters is
// taken as given only. Files to be written keep Skin_Path.
std::string Skin_Path_To_Read(const std::string &directory, const std::string &skin_name, const std::string &suffix);

// The spellings of a suffix that Skin_Path_To_Read tries, in its order: the
// suffix as given, then its other letter cases.
std::vector<std::string> Suffix_Spellings(const std::string &suffix);

// The catalogue of a directory: one skin name per file whose name ends in
// "2.bmp" (any case), ordered by file name without regard to case.
// Counted: regular files and symbolic links to regular files. Left out:
// directories, broken links, other special files and hidden files (names
// beginning with "."). Equal skin names are all kept.
// nullopt when the directory cannot be listed (missing, not a directory,
// no permission), which differs from an empty catalogue; `error`, when
// given, then says why (the errno), and is 0 otherwise.
std::optional<std::vector<std::string>> Scan_Skins(const std::string &directory, int *error = nullptr);

// Whether the skin named `a` stands before the skin named `b` in a
// catalogue: their bottom pictures' names compared without regard to case,
// the order Scan_Skins gives. Of two names that differ only in case neither
// stands before the other.
bool Catalogue_Before(const std::string &a, const std::string &b);

} // namespace skins
