#include "files/file_status.h"

#include <cerrno>

#include "files/regular_file.h"
#include "files/system_calls_win32.h"

namespace files {

namespace {

// Opens the name only to look at it (no right to read or write its content
// is asked, so even a file others hold open is looked at), a directory
// included.
File_Status Looked_Up(const std::string &path, DWORD flags)
{
    File_Status found;
    if (!Can_Name_A_File(path)) {
        found.error = path.empty() ? ENOENT : EINVAL;
        return found;
    }
    const Unique_Fd file(sys::Create_File(path.c_str(), FILE_READ_ATTRIBUTES,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING,
                                          FILE_FLAG_BACKUP_SEMANTICS | flags));
    if (!file.Valid() || sys::Handle_Info(file.Get(), found.status) != 0)
        found.error = errno;
    return found;
}

} // namespace

File_Status Status_Of(const std::string &path)
{
    return Looked_Up(path, 0);
}

File_Status Link_Status_Of(const std::string &path)
{
    return Looked_Up(path, FILE_FLAG_OPEN_REPARSE_POINT);
}

} // namespace files
