#include "skins/skin_members.h"

#include "files/file_status.h"
#include "skins/skin_files.h"

namespace skins {

std::vector<Skin_Member> Existing_Members(const std::string &directory, const std::string &name)
{
    std::vector<Skin_Member> members;
    for (const char *suffix : Skin_Suffixes) {
        std::string path = Skin_Path_To_Read(directory, name, suffix);
        if (files::Status_Of(path).Regular())
            members.push_back({suffix, std::move(path)});
    }
    return members;
}

std::vector<std::string> Missing_Members(const std::string &directory, const std::string &name)
{
    const std::vector<Skin_Member> members = Existing_Members(directory, name);
    std::vector<std::string> missing;
    std::size_t found = 0;
    for (const char *suffix : Skin_Suffixes) {
        if (found < members.size() && members[found].suffix == suffix)
            ++found;
        else
            missing.push_back(name + suffix);
    }
    return missing;
}

} // namespace skins
