#pragma once

#include <optional>
#include <set>
#include <string>

#include "skins/save_check.h"

namespace imports {

// The names of the skins folder, folded, listed once per source: a skin
// whose pictures are not among them is free, and only the others cost the
// save's look-up of every spelling (24 status calls a skin). A name taken
// after the listing is still caught: the pictures go in place by renames
// that never replace.
class Folder_Names
{
public:
    explicit Folder_Names(const std::string &directory);

    // What stands in the way of the skin `name`, as Check_Save tells it.
    std::optional<skins::Save_Refusal> In_The_Way(const std::string &name) const;

private:
    bool Listed(const std::string &name) const;

    std::string directory_;
    std::set<std::string> folded_;
    bool listed_ = false;
};

} // namespace imports
