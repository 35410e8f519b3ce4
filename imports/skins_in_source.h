#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Which skins a source holds: in each folder of the source, what the
// catalogue would list if that folder were a skins folder. Entry names are
// "/"-separated paths inside the source, in the source's order.
namespace imports {

// Why an entry of a source is not imported.
enum class Left_Out_Reason {
    Not_A_Skin_File, // a readme, a screenshot, Thumbs.db: no skin's suffix
    No_Skin,         // a skin's suffix, but no NAME2.bmp beside it
    Hidden,          // a hidden name or inside a hidden folder or __MACOSX/
    Not_A_File,      // a link or a special file (folders only)
};

struct Left_Out_Entry {
    std::string entry;
    Left_Out_Reason reason = Left_Out_Reason::Not_A_Skin_File;
};

// A skin found in a source: its NAME2.bmp and the files matched to it.
struct Found_Skin {
    std::string folder; // the folder inside the source, "" for its root
    std::string name;   // the skin name: its bottom picture's name less "2.bmp"
    // For each of skins::Skin_Suffixes, the index of its entry, if any.
    std::array<std::optional<std::size_t>, 5> files;
};

struct Source_Skins {
    std::vector<Found_Skin> skins; // in the order of their bottom pictures
    std::vector<Left_Out_Entry> left_out;
};

// Whether an entry may be a skin's file: a name ending in a skin suffix (any
// letter case), neither hidden nor in a hidden folder or __MACOSX/. Only
// these are worth keeping while a source is read.
bool Could_Be_Skin_File(const std::string &entry);

// Whether an entry is hidden: a part of its name begins with "." or is
// __MACOSX (the Mac's resource folder).
bool Is_Hidden(const std::string &entry);

// Why an entry is left out before any skin is matched, if it is.
std::optional<Left_Out_Reason> Left_Out_At_Once(const std::string &entry);

// The skins of a source whose entries are `entries`: each file ending in
// "2.bmp" (any case) names one, and its other files are those of its
// folder that the catalogue's look-up would find (the suffix as spelt
// first, then its other letter cases: skins::Suffix_Spellings). Every
// other entry is left out, with why.
Source_Skins Find_Skins(const std::vector<std::string> &entries);

} // namespace imports
