#include "files/program_directory.h"

#include "files/path_parts.h"
#include "files/system_calls_posix.h"

namespace files {

// Qt's applicationDirPath() decodes this path, and gives nothing for one
// that is not UTF-8; the bytes themselves name the directory.
std::string Program_Directory()
{
    std::string program;
    if (sys::Read_Link("/proc/self/exe", program) != 0 || program.empty() || program.front() != '/')
        return {};
    return Directory_Of(program);
}

} // namespace files
