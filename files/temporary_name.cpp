#include "files/temporary_name.h"

#include <cstdio>
#include <random>

#include "files/regular_file.h"

namespace files {

std::string Directory_Part(const std::string &target)
{
    const std::size_t separator = target.find_last_of(Path_Separators);
    return separator == std::string::npos ? std::string() : target.substr(0, separator + 1);
}

std::string Temporary_Name()
{
    static std::mt19937_64 generator{std::random_device{}()};
    char name[32];
    std::snprintf(name, sizeof name, ".quarvel-%012llx.tmp",
                  static_cast<unsigned long long>(generator() & 0xFFFFFFFFFFFFull));
    return name;
}

} // namespace files
