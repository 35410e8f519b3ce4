#include "files/regular_file.h"

#include <cerrno>
#include <utility>

#include "files/system_calls_win32.h"

namespace files {

namespace {

// A directory cannot be opened as a file: Windows says only "access
// denied", which the name's attributes turn into what it is.
int Why_Not_Opened(const std::string &path, int error)
{
    if (error != EACCES)
        return error;
    const DWORD attributes = sys::Attributes_Of(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? EISDIR : EACCES;
}

// With FILE_FLAG_OPEN_REPARSE_POINT the handle is the link's own, which
// Handle_Info tells as a link.
Opened_File Opened(const std::string &path, DWORD more_flags)
{
    if (!Can_Name_A_File(path))
        return Opened_File::Failure(path.empty() ? ENOENT : EINVAL);
    // Others may read the file meanwhile, rename it or remove it (as a save
    // replaces it), but not change it under the reader.
    Unique_Fd fd(sys::Create_File(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL | more_flags));
    if (!fd.Valid())
        return Opened_File::Failure(Why_Not_Opened(path, errno));
    Opened_File file;
    if (sys::Handle_Info(fd.Get(), file.status) != 0)
        return Opened_File::Failure(errno);
    switch (file.status.kind) {
    case File_Kind::Regular:
        file.fd = std::move(fd);
        return file;
    case File_Kind::Directory:
        return Opened_File::Failure(EISDIR);
    case File_Kind::Link:
        return Opened_File::Failure(ELOOP);
    case File_Kind::Other:
        break;
    }
    return Opened_File::Failure(EINVAL);
}

} // namespace

Opened_File Open_Regular_File(const std::string &path)
{
    return Opened(path, 0);
}

Opened_File Open_Regular_File_Not_Followed(const std::string &path)
{
    return Opened(path, FILE_FLAG_OPEN_REPARSE_POINT);
}

// Windows cannot flush a directory. A rename asked to write through
// (MOVEFILE_WRITE_THROUGH) returns only once it is on the disk, and NTFS
// keeps its directories in its journal.
int Sync_Directory_Of(const std::string &)
{
    return 0;
}

} // namespace files
