#pragma once

#include <optional>
#include <string>

#include "files/rename_group.h"
#include "skins/save_check.h"

namespace skins {

// What renaming a skin did: refused as a save of the new name would be, and
// nothing changed; or the renames' outcome (see files::Rename_Group): done,
// or failed at a file with every file back under the old name.
struct Rename_Result {
    std::optional<Save_Refusal> refusal;
    files::Group_Outcome renamed;
    bool Done() const { return !refusal && renamed.Done(); }
};

// Renames every file of the skin `old_name` in `directory` that exists
// (found as the catalogue finds it) to `new_name`, each keeping its suffix
// as the folder spells it; contents untouched. The new name passes the
// save's check (Check_Save), where the skin's own files do not count: a
// new name that differs only in letter case names them on Windows, and is
// renamed through temporary names. No claim replaces anything: a name taken
// meanwhile, or any failure, puts the files already renamed back. A skin
// with no file gives ENOENT; the same name changes nothing.
Rename_Result Rename_Skin(const std::string &directory, const std::string &old_name, const std::string &new_name);

} // namespace skins
