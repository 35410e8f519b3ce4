/*
 * Looks for each of a skin's five files under the spellings of its suffix in turn, keeping the
 * first regular file and stopping at a look that fails, then works out the lacking files by
 * walking that list beside the suffixes.
 */
#include "skins/skin_members.h"

#include <cerrno>

#include "files/directories.h"
#include "files/file_status.h"
#include "skins/skin_files.h"

namespace skins {

Skin_Members Existing_Members(const std::string &directory, const std::string &name)
{
    Skin_Members members;
    const std::string stem = Skin_Path(directory, name, "");
    for (const char *suffix : Skin_Suffixes) {
        for (const std::string &spelling : Suffix_Spellings(suffix)) {
            const std::string path = stem + spelling;
            const files::File_Status found = files::Status_Of(path);
            if (found.Regular()) {
                // The suffix kept is the pointer from Skin_Suffixes itself: Missing_Members
                // compares pointers, not text.
                members.found.push_back({suffix, files::Stored_Spelling(path)});
                break;
            }
            // Missing, a dangling link, or a folder: the next spelling, as
            // Skin_Path_To_Read goes on.
            if (found.error != 0 && found.error != ENOENT) {
                members.error = found.error;
                members.failed_path = path;
                return members;
            }
        }
    }
    return members;
}

std::vector<std::string> Missing_Members(const std::string &directory, const std::string &name)
{
    const std::vector<Skin_Member> members = Existing_Members(directory, name).found;
    std::vector<std::string> missing;
    std::size_t found = 0;
    for (const char *suffix : Skin_Suffixes) {
        // Both lists run in the order of Skin_Suffixes, so one index is enough. With 1.bmp and
        // .ini found, it waits at .ini while 2.bmp and 3.bmp are listed as missing, then .msk is
        // listed too.
        if (found < members.size() && members[found].suffix == suffix)
            ++found;
        else
            missing.push_back(name + suffix);
    }
    return missing;
}

} // namespace skins
