#include "files/path_parts.h"

namespace files {

std::string Join_Path(const std::string &directory, const std::string &name, char separator)
{
    std::string path;
    path.reserve(directory.size() + 1 + name.size());
    return path.append(directory).append(1, separator).append(name);
}

std::string Directory_Of(const std::string &path)
{
    const std::size_t separator = path.find_last_of(Path_Separators);
    if (separator == std::string::npos)
        return ".";
    return separator == 0 ? path.substr(0, 1) : path.substr(0, separator);
}

std::string Directory_Above(const std::string &path)
{
    std::string above = Directory_Of(path);
#ifdef _WIN32
    if (above.size() == 2 && above[1] == ':')
        above += Separator;
#endif
    return above;
}

} // namespace files
