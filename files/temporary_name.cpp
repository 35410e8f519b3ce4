#include "files/temporary_name.h"

#include <cstdio>
#include <random>

namespace files {

std::string Temporary_Name()
{
    static std::mt19937_64 generator{std::random_device{}()};
    char name[32];
    std::snprintf(name, sizeof name, ".quarvel-%012llx.tmp",
                  static_cast<unsigned long long>(generator() & 0xFFFFFFFFFFFFull));
    return name;
}

} // namespace files
