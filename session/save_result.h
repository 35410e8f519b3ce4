#pragma once
#include <optional>
#include <string>
#include <vector>

// What a save of the session did, in the session's own words: the skin
// library's checks and mix, as the window tells them.
namespace session {

// What stands in the way of a new skin's picture, when it is not a picture
// that a skin uses.
enum class Blocked_By {
    Unreadable, // it exists, but cannot be looked at or opened: `error` says why
    Directory,
    Dangling_Link, // a symbolic link to nothing
    Special_File,  // a FIFO, a socket or a device
};

// What makes a text no name for a new skin.
enum class Name_Fault {
    None,
    Refused_Character, // a character the system keeps out of file names
    Control_Character, // U+0000 to U+001F or U+007F
    Hidden,            // a name the catalogue would hide (a leading "." on POSIX)
};

// Why a save was refused.
struct Save_Refusal {
    enum class Reason {
        Not_A_Skin_Name, // the new name is no skin name on this system: `path` holds it, `name_fault` says why
        Name_In_Use,     // a picture of the new name opens, or was put there by another save: `path`
        Name_Blocked,    // something else of a picture's name is there: `path`, `blocked_by`, `error`
        No_Such_Source,  // the top or bottom skin is not in the catalogue: `path` holds its name
    };
    Reason reason = Reason::Not_A_Skin_Name;
    std::string path;
    Blocked_By blocked_by = Blocked_By::Unreadable;
    int error = 0;
    Name_Fault name_fault = Name_Fault::None;
};

// A file of the new skin that a save could not write as it should be, and
// why: the file whose opening, reading or writing failed (a source or the
// new file itself) and the system's error number for it. A file that is
// whole and in place, but whose directory could not be flushed to disk, is
// one too, marked `in_place`: it may not survive a power cut; and so is a
// .msk in place without the lines of a source that could not be read,
// marked `in_part` as well.
struct Unwritten_File {
    std::string path;        // the new skin's file
    std::string failed_path; // the file the failing step worked on
    int error = 0;           // errno of that step
    bool in_place = false;
    bool in_part = false;
};

// What a save did: refused, and nothing was written; or wrote the new skin,
// whole or, when `unwritten` names files, in part (what could be written
// stays), each such file once, in the order of the save's steps.
struct Save_Result {
    std::optional<Save_Refusal> refusal;
    std::vector<Unwritten_File> unwritten;
    bool Done() const { return !refusal && unwritten.empty(); }
};

} // namespace session
