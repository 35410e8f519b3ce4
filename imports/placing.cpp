/*
 * Renames a skin's staged files into the skins folder one by one, noting each, so that a failure
 * midway can be undone by Withdraw. The importer uses the same Withdraw to take back whole skins
 * on a cancel.
 */
#include "imports/placing.h"

#include <cerrno>

#include "files/file_status.h"
#include "files/move_over.h"
#include "files/path_parts.h"
#include "files/system_calls.h"
#include "imports/entry_names.h"

namespace imports {

namespace {

constexpr std::size_t Pictures = 3; // skins::Skin_Suffixes begins with the three pictures

// The file name a staged entry takes under `name`: the suffix as the source
// spells it ("Ocean2.BMP" as "Wave" gives "Wave2.BMP").
std::string Placed_Name(const std::string &entry, const Found_Skin &skin, const std::string &name)
{
    // Cuts by length, so the entry's file name must begin with the skin's name: "Ocean" takes 5
    // bytes off "Ocean2.BMP" and leaves "2.BMP".
    return name + File_Name_Of(entry, true).substr(skin.name.size());
}

int Moved(bool picture, const std::string &from, const std::string &to)
{
    if (!picture)
        return files::Move_Over(from, to);
    return files::sys::Rename_No_Replace(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

} // namespace

Placing Place_Skin(const std::string &directory, const Found_Skin &skin, const std::string &name, Staging &staging)
{
    Placing placing;
    for (std::size_t suffix = 0; suffix < skin.files.size(); ++suffix) {
        if (!skin.files[suffix])
            continue;
        const std::size_t entry = *skin.files[suffix];
        const std::string target = files::Join_Path(directory, Placed_Name(staging.Entries()[entry], skin, name));
        if (const int error = Moved(suffix < Pictures, staging.Kept_Path(entry), target)) {
            // Must come before the return, which hands back an empty Placed_Skin.
            Withdraw(placing.placed, staging);
            // EEXIST means a taken name only for a picture; for the other files it is a plain
            // failure.
            const bool taken = error == EEXIST && suffix < Pictures;
            return {taken ? Placing::Outcome::Name_Taken : Placing::Outcome::Failed, {}, target, error};
        }
        placing.placed.entries.push_back(entry);
        placing.placed.paths.push_back(target);
        staging.Moved_Away(entry);
    }
    return placing;
}

void Withdraw(const Placed_Skin &placed, const Staging &staging)
{
    for (std::size_t i = 0; i < placed.paths.size(); ++i) {
        const files::File_Status now = files::Link_Status_Of(placed.paths[i]);
        const files::File_Info &kept = staging.Kept_Info(placed.entries[i]);
        // A rename keeps device and inode, so a match shows that the path still names the staged
        // file.
        if (now.Found() && now.status.device == kept.device && now.status.inode == kept.inode)
            files::sys::Unlink(placed.paths[i].c_str());
    }
}

} // namespace imports
