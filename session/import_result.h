#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "session/save_result.h"

// What an import into the session's skins directory asks and did, and what
// sharing a skin as an archive did, in the session's own words: the import
// library's, as the window tells them.
namespace session {

// What to do with a skin whose name is in use in the skins directory.
enum class Clash_Answer {
    Replace,   // the old skin to the trash, the new one under its name
    Keep_Both, // the new skin under the first free "NAME (2)", "NAME (3)"...
    Skip,
};

struct Clash_Choice {
    Clash_Answer answer = Clash_Answer::Skip;
    bool for_all_remaining = false; // the same answer for every later clash of this import
};

// Where an import stands.
struct Import_Progress {
    std::size_t source = 0;  // the source being imported, from 0
    std::size_t sources = 0; // how many there are
    std::size_t entries_read = 0;
    std::uint64_t bytes_read = 0;
    std::size_t skins_placed = 0; // of this source
};

struct Import_Calls {
    // Asked for each skin of `source` whose `name` is in use, before anything
    // of the source is put in place. Absent: Skip.
    std::function<Clash_Choice(const std::string &source, const std::string &name)> choose;
    // Asked between files and between skins; true stops the import.
    std::function<bool()> cancelled;
    std::function<void(const Import_Progress &)> progress;
};

struct Imported_Skin {
    std::string source;
    std::string name;                 // as put in place
    std::vector<std::string> lacking; // its files it came without, as the program spells them ("Ocean3.bmp")
    bool replaced = false;            // an old skin of that name went to the trash
};

enum class Skip_Reason {
    Not_A_Skin_Name, // not a skin name on this system
    Name_In_Use,     // a skin of that name is there, and Skip was chosen
    Name_Blocked,    // something that is no skin's picture stands under a picture's name: `path`, `error`
    Same_Name,       // a skin earlier in this import has that name, in some letter case
    Cancelled,       // the import was cancelled before it was put in place
};

struct Skipped_Skin {
    std::string source;
    std::string entry; // its bottom picture inside the source
    std::string name;
    Skip_Reason reason = Skip_Reason::Name_In_Use;
    std::string path;
    int error = 0;
};

enum class Left_Out_Reason {
    Not_A_Skin_File, // a readme, a screenshot: no skin's suffix
    No_Skin,         // a skin's suffix, but no NAME2.bmp beside it
    Hidden,          // hidden, or inside a hidden folder or __MACOSX/
    Not_A_File,      // a link or a special file
};

struct Left_Out_File {
    std::string source;
    std::string entry;
    Left_Out_Reason reason = Left_Out_Reason::Not_A_Skin_File;
};

struct Refused_Source {
    enum class Reason {
        Not_A_Source, // neither an archive, a folder nor a skin's file; `error` when it could not be looked at
        Refused,      // an archive refused: `words` says why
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
    bool busy = false; // another operation was under way: nothing was done
    std::vector<Imported_Skin> imported;
    std::vector<Skipped_Skin> skipped;
    std::vector<Left_Out_File> left_out;
    std::vector<Refused_Source> refused;
    std::vector<Unwritten_File> unwritten;
    bool cancelled = false; // the source in progress left nothing, later ones were not read
};

struct Share_Result {
    enum class Outcome {
        Written,
        Busy,           // another operation was under way
        No_Such_Skin,   // the catalogue lists no such skin
        Archive_Exists, // something stands under the archive's name: it is never replaced
        Unlisted,       // the skins directory cannot be listed: `error`
        Failed,         // `path` failed: `error`; nothing was left
    };
    Outcome outcome = Outcome::Written;
    std::string path;
    int error = 0;
};

} // namespace session
