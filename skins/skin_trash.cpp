#include "skins/skin_trash.h"

#include <cerrno>
#include <vector>

#include "skins/skin_files.h"
#include "skins/skin_members.h"

namespace skins {

namespace {

std::vector<std::string> Member_Paths(const std::string &directory, const std::string &name)
{
    std::vector<std::string> paths;
    for (Skin_Member &member : Existing_Members(directory, name))
        paths.push_back(std::move(member.path));
    return paths;
}

} // namespace

files::Trash_Outcome Trash_Skin(const std::string &directory, const std::string &name)
{
    const std::vector<std::string> paths = Member_Paths(directory, name);
    if (paths.empty()) {
        files::Trash_Outcome outcome;
        outcome.error = ENOENT;
        outcome.failed_path = Skin_Path(directory, name, Suffix_Bottom);
        return outcome;
    }
    return files::Move_To_Trash(paths);
}

files::Group_Outcome Delete_Skin_For_Good(const std::string &directory, const std::string &name)
{
    const std::vector<std::string> paths = Member_Paths(directory, name);
    if (paths.empty())
        return {ENOENT, Skin_Path(directory, name, Suffix_Bottom), {}};
    return files::Delete_For_Good(paths);
}

} // namespace skins
