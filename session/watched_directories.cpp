#include "session/watched_directories.h"

#include <utility>

#include "files/file_status.h"
#include "files/path_parts.h"

namespace session {

namespace {

bool Is_Directory(const std::string &path)
{
    return files::Status_Of(path).Directory();
}

} // namespace

std::vector<std::string> Directories_To_Watch(const std::string &directory)
{
    if (directory.empty())
        return {};
    std::vector<std::string> watched;
    if (Is_Directory(directory))
        watched.push_back(directory);
    std::string above = files::Directory_Above(directory);
    while (!Is_Directory(above)) {
        std::string next = files::Directory_Above(above);
        if (next == above)
            return watched;
        above = std::move(next);
    }
    // A root is above itself.
    if (watched.empty() || watched.front() != above)
        watched.push_back(above);
    return watched;
}

} // namespace session
