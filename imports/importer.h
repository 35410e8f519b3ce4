#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/trash.h"
#include "imports/skins_in_source.h"
#include "skins/mix.h"

// Importing skins into a skins folder from archives, folders and loose skin
// files. Each source is read and checked whole, its skins kept in a hidden
// folder of the skins folder and made durable, and only then put in place,
// each skin whole or not at all, never over another skin unless the user
// chose to replace it (and then the old one goes to the trash first).
// Plain C++: the window and quarvel-mix drive it alike.
namespace imports {

// What to do with a skin whose name is in use in the skins folder.
enum class Clash_Choice {
    Replace,   // the old skin's files to the trash, then the new skin under its name
    Keep_Both, // the new skin under the first free "NAME (2)", "NAME (3)"...
    Skip,
};

struct Clash {
    std::string source; // the source's path, as given
    std::string name;   // the name in use
};

struct Choice {
    Clash_Choice choice = Clash_Choice::Skip;
    bool for_all_remaining = false; // the same answer for every later clash of this import
};

// Where an import stands, for a progress report.
struct Import_Progress {
    std::size_t source = 0;  // the source being imported, from 0
    std::size_t sources = 0; // how many there are
    std::size_t entries_read = 0;
    std::uint64_t bytes_read = 0; // of the files kept from the source so far
    std::size_t skins_placed = 0; // of this source
};

// Moves the skin `name` of `directory` to the trash as one unit, or leaves
// it as it was and says why (as skins::Trash_Skin does).
using Trash_Skin_Call = std::function<files::Trash_Outcome(const std::string &directory, const std::string &name)>;

struct Import_Calls {
    // Asked for each clash, once the source is checked and before anything of
    // it is put in place. Absent: Skip.
    std::function<Choice(const Clash &)> choose;
    // Asked between files and between skins; true stops the import.
    std::function<bool()> cancelled;
    std::function<void(const Import_Progress &)> progress;
    // How Replace moves the old skin away: skins::Trash_Skin when not given.
    Trash_Skin_Call trash_skin;
};

struct Imported_Skin {
    std::string source;
    std::string entry;                        // its bottom picture inside the source
    std::string name;                         // as put in place
    std::vector<const char *> lacking;        // the skin suffixes it came without
    bool replaced = false;                    // an old skin of that name went to the trash
    std::vector<files::Trashed_File> trashed; // where its files went, for an undo
};

enum class Skip_Reason {
    Not_A_Skin_Name, // not a skin name on this system (skins::Is_Skin_Name)
    Name_In_Use,     // a skin of that name is there, and Skip was chosen (or no one asked)
    Name_Blocked,    // something that is no skin's picture stands under a picture's name
    Same_Name,       // a skin earlier in this import has that name, or one that differs only in case
    Cancelled,       // the import was cancelled before it was put in place
};

struct Skipped_Skin {
    std::string source;
    std::string entry; // its bottom picture inside the source
    std::string name;
    Skip_Reason reason = Skip_Reason::Name_In_Use;
    std::string path; // Name_Blocked: what stands in the way
    int error = 0;    // Name_Blocked: why it could not be looked at, if that is why
};

struct Left_Out_File {
    std::string source;
    Left_Out_Entry file;
};

struct Refused_Source {
    enum class Reason {
        Not_A_Source, // neither an archive, a folder nor a skin's file; `error` when it could not be looked at
        Refused,      // an archive refused, `words` says why
        Unreadable,   // `path` could not be listed, opened or read: `error`
        No_Skins,     // read whole, but holds no skin
    };
    std::string source;
    Reason reason = Reason::Not_A_Source;
    std::string path;
    int error = 0;
    std::string words;
};

struct Import_Result {
    std::vector<Imported_Skin> imported; // in the order they were put in place
    std::vector<Skipped_Skin> skipped;
    std::vector<Left_Out_File> left_out;
    std::vector<Refused_Source> refused;
    // Each file a write failed for (the skin it belongs to is not there, or
    // is there but marked `in_place`: not flushed to disk), as a mix names it.
    std::vector<skins::Unwritten_File> unwritten;
    bool cancelled = false; // by the user: the source in progress left nothing, later ones were not read
};

// Imports the skins of `sources` (paths, in the user's order) into
// `directory`. Two skins of one name in one import, or of names that differ
// only in case, are imported once: the first, in the sources' order.
Import_Result Import_Skins(const std::string &directory, const std::vector<std::string> &sources,
                           const Import_Calls &calls);

} // namespace imports
