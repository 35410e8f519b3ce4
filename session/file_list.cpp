#include "session/file_list.h"

#include <filesystem>
#include <system_error>

#include "skins/skin_files.h"

namespace session {

namespace {

// The working directory, or "" when it is gone (it was deleted meanwhile);
// "" is a directory that can never be listed.
std::string Working_Directory()
{
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::string() : current.string();
}

} // namespace

File_List::File_List() : directory_(Working_Directory()) {}

std::vector<std::string> File_List::Skin_Names(const std::string &directory)
{
    if (auto names = skins::Scan_Skins(directory)) {
        directory_ = directory;
        return std::move(*names);
    }
    return skins::Scan_Skins(directory_).value_or(std::vector<std::string>());
}

} // namespace session
