#include "files/directories.h"

#include <unistd.h>

#include "files/file_status.h"
#include "files/system_calls_posix.h"

namespace files {

bool Is_Read_Only_Directory(const std::string &directory)
{
    if (!Status_Of(directory).Directory())
        return false;
    // Creating a file needs both: writing to the directory and passing through it.
    return sys::Access(directory.c_str(), W_OK | X_OK) != 0;
}

std::string Stored_Spelling(const std::string &path)
{
    return path;
}

} // namespace files
