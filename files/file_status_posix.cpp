#include "files/file_status.h"

#include <cerrno>

#include "files/regular_file.h"
#include "files/system_calls_posix.h"

namespace files {

namespace {

template <typename Look> File_Status Looked_Up(const std::string &path, Look look)
{
    File_Status found;
    if (!Can_Name_A_File(path))
        found.error = path.empty() ? ENOENT : EINVAL;
    else if (look(path.c_str(), found.status) != 0)
        found.error = errno;
    return found;
}

} // namespace

File_Status Status_Of(const std::string &path)
{
    return Looked_Up(path, sys::Stat);
}

File_Status Link_Status_Of(const std::string &path)
{
    return Looked_Up(path, sys::Lstat);
}

} // namespace files
