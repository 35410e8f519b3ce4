/*
 * Tells from one listing, taken in the constructor, which skin names are free, and leaves the
 * others to skins::Check_Save.
 */
#include "imports/names_in_use.h"

#include "files/directory_reader.h"
#include "imports/entry_names.h"
#include "skins/skin_files.h"

namespace imports {

Folder_Names::Folder_Names(const std::string &directory) : directory_(directory)
{
    files::Directory_Reader reader(directory);
    files::Directory_Entry entry;
    while (reader.Next(entry))
        folded_.insert(Folded(entry.name));
    // A listing cut short by an error cannot prove a name free, so each name then goes to
    // Check_Save.
    listed_ = reader.Error() == 0;
}

std::optional<skins::Save_Refusal> Folder_Names::In_The_Way(const std::string &name) const
{
    if (listed_ && !Listed(name))
        return std::nullopt;
    return skins::Check_Save(directory_, name);
}

bool Folder_Names::Listed(const std::string &name) const
{
    // Only pictures hold a name; a lone .ini or .msk does not.
    for (const char *picture : {skins::Suffix_Top, skins::Suffix_Bottom, skins::Suffix_Third}) {
        if (folded_.count(Folded(name + picture)))
            return true;
    }
    return false;
}

} // namespace imports
