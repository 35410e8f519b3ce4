#pragma once

#include <string>

// Sharing a skin as one archive.
namespace imports {

struct Export_Result {
    enum class Outcome {
        Written,
        No_Such_Skin,   // not a skin the catalogue lists in the folder
        Archive_Exists, // something stands under the archive's name: it is never replaced
        Unlisted,       // the skins folder cannot be listed: `error`
        Failed,         // a step of the writing failed: `path`, `error`; nothing was left
    };
    Outcome outcome = Outcome::Written;
    std::string path;
    int error = 0;
};

// Writes a zip archive at `archive_path` (whatever its suffix) of the files
// of the skin `name` of `directory` that are there, each found as the
// catalogue finds it (suffix spellings included) and stored under its own
// file name: the skin's name and the suffix as the file spells it (where
// names ignore case, the name as the catalogue lists the skin). The archive
// is whole or absent.
Export_Result Export_Skin(const std::string &directory, const std::string &name, const std::string &archive_path);

} // namespace imports
