#pragma once

#include <optional>
#include <string>
#include <vector>

#include "skins/skin_name.h"

// The checks a save passes before it writes anything.
namespace skins {

// What stands in the way of a new skin's picture, when it is not a picture
// that a skin uses.
enum class Blocked_By {
    Unreadable, // it exists, but cannot be looked at or opened: `error` says why
    Directory,
    Dangling_Link, // a symbolic link to nothing
    Special_File,  // a FIFO, a socket or a device
};

struct Save_Refusal {
    enum class Reason {
        Not_A_Skin_Name, // the new name fails Is_Skin_Name: `path` holds it, `name_fault` says why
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

// A save never writes over a skin, nor over something it cannot read: the
// new name is free only when none of its "1.bmp", "2.bmp" and "3.bmp" is
// there in any form, each suffix looked up in any letter case (see
// Skin_Path_To_Read), and every look-up says "no such file". The first
// refusal, or nullopt when the save may go on.
std::optional<Save_Refusal> Check_Save(const std::string &directory, const std::string &new_name);

// The same look-up for some of the pictures alone: the first that is not
// free, as Check_Save would refuse it.
std::optional<Save_Refusal> Pictures_In_The_Way(const std::string &directory, const std::string &new_name,
                                                const std::vector<const char *> &suffixes);

// The same, and the top and bottom skins must be in `catalogue` (a mistyped
// name would otherwise make a partial skin).
std::optional<Save_Refusal> Check_Save(const std::string &directory, const std::string &new_name,
                                       const std::vector<std::string> &catalogue, const std::string &top_name,
                                       const std::string &bottom_name);

} // namespace skins
