/*
 * Sends a skin's files to the trash or deletes them for good; both ways gather the paths through
 * one helper and pass them on as a single list only when the search succeeded, so a failed look
 * leaves every file in place.
 */
#include "skins/skin_trash.h"

#include <cerrno>
#include <vector>

#include "skins/skin_files.h"
#include "skins/skin_members.h"

namespace skins {

namespace {

// The skin's files, or why they cannot be found (ENOENT: it has none).
int Member_Paths(const std::string &directory, const std::string &name, std::vector<std::string> &paths,
                 std::string &failed_path)
{
    Skin_Members members = Existing_Members(directory, name);
    // Tested before the empty list: a search that fails at its first look has found nothing
    // either, and would otherwise be reported as ENOENT.
    if (members.error != 0) {
        failed_path = members.failed_path;
        return members.error;
    }
    if (members.found.empty()) {
        // With no file to point at, the bottom picture's path stands for the skin, as it does in
        // Rename_Skin.
        failed_path = Skin_Path(directory, name, Suffix_Bottom);
        return ENOENT;
    }
    for (Skin_Member &member : members.found)
        paths.push_back(std::move(member.path));
    return 0;
}

} // namespace

files::Trash_Outcome Trash_Skin(const std::string &directory, const std::string &name)
{
    std::vector<std::string> paths;
    files::Trash_Outcome outcome;
    outcome.error = Member_Paths(directory, name, paths, outcome.failed_path);
    return outcome.error != 0 ? outcome : files::Move_To_Trash(paths);
}

files::Group_Outcome Delete_Skin_For_Good(const std::string &directory, const std::string &name)
{
    std::vector<std::string> paths;
    files::Group_Outcome outcome;
    outcome.error = Member_Paths(directory, name, paths, outcome.failed_path);
    return outcome.error != 0 ? outcome : files::Delete_For_Good(paths);
}

} // namespace skins
