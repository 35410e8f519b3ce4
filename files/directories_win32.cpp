#include "files/directories.h"

#include <cerrno>

#include "files/file_status.h"
#include "files/path_parts.h"
#include "files/regular_file.h"
#include "files/system_calls_win32.h"
#include "files/temporary_name.h"

namespace files {

// Windows gives a directory's rights in access lists that only an attempt
// reads truly: a file is made in it, and gone again once closed.
bool Is_Read_Only_Directory(const std::string &directory)
{
    if (!Status_Of(directory).Directory())
        return false;
    std::string probe;
    Unique_Fd file;
    const int error = With_Temporary_Name(directory, probe, [&file](const std::string &name) {
        file = Unique_Fd(sys::Create_File(name.c_str(), GENERIC_WRITE, 0, CREATE_NEW,
                                          FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE));
        return file.Valid() ? 0 : errno;
    });
    return error == EACCES || error == EPERM || error == EROFS;
}

std::string Stored_Spelling(const std::string &path)
{
    std::wstring stored;
    std::string name;
    if (sys::Find_Name(path.c_str(), stored) != 0 || !sys::Utf8_Name(stored.c_str(), name))
        return path;
    const std::size_t separator = path.find_last_of(Path_Separators);
    return separator == std::string::npos ? name : path.substr(0, separator + 1) + name;
}

} // namespace files
