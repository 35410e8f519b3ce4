/*
 * Climbs from a path to the nearest directory that exists, keeping the path one step lower as it
 * goes. That lower path's last name becomes the entry to look for in the directory found.
 */
#include "files/watched_places.h"

#include <cstring>
#include <utility>

#include "files/file_status.h"
#include "files/path_parts.h"

namespace files {

namespace {

bool Is_Directory(const std::string &path)
{
    return Status_Of(path).Directory();
}

bool Is_Separator(char c)
{
    return std::strchr(Path_Separators, c) != nullptr;
}

// "/", and on Windows "C:\" too.
bool Is_Root(const std::string &path)
{
#ifdef _WIN32
    if (path.size() == 3 && path[1] == ':')
        return true;
#endif
    // Length is enough here: the caller has already seen that the last character is a separator.
    return path.size() == 1;
}

// "/a/b//" names what "/a/b" names; a root keeps its separator.
std::string Without_Final_Separators(std::string path)
{
    while (!path.empty() && Is_Separator(path.back()) && !Is_Root(path))
        path.pop_back();
    return path;
}

std::string Last_Name(const std::string &path)
{
    const std::size_t separator = path.find_last_of(Path_Separators);
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

} // namespace

Watched_Places Places_To_Watch(const std::string &directory)
{
    if (directory.empty())
        return {};
    Watched_Places places;
    places.directory = Is_Directory(directory);
    std::string below = Without_Final_Separators(directory);
    std::string above = Directory_Above(below);
    // For "/a/b/c" with only "/a" existing, `above` goes from "/a/b" to "/a" and `below` ends as
    // "/a/b", giving entry "b".
    while (!Is_Directory(above)) {
        std::string next = Directory_Above(above);
        // Without this the climb would never end when even the topmost path is no directory.
        if (next == above)
            return places;
        below = std::move(above);
        above = std::move(next);
    }
    // A root is above itself, and has no entry leading to it.
    if (above == below || Last_Name(below).empty())
        return places;
    places.entry = Last_Name(below);
    places.above = std::move(above);
    return places;
}

} // namespace files
