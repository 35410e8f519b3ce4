#include "files/regular_file.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>

#include "files/path_parts.h"
#include "files/system_calls_posix.h"

namespace files {

namespace {

// Checks what the descriptor really is, then lets it block like any file:
// O_NONBLOCK was only there so that opening a FIFO could not hang.
Opened_File Checked(Unique_Fd fd)
{
    Opened_File file;
    if (sys::Fstat(fd.Get(), file.status) != 0)
        return Opened_File::Failure(errno);
    if (file.status.kind != File_Kind::Regular)
        return Opened_File::Failure(file.status.kind == File_Kind::Directory ? EISDIR : EINVAL);
    if (sys::Clear_Nonblocking(fd.Get()) != 0)
        return Opened_File::Failure(errno);
    file.fd = std::move(fd);
    return file;
}

Opened_File Opened(const std::string &path, int more_flags)
{
    if (!Can_Name_A_File(path))
        return Opened_File::Failure(path.empty() ? ENOENT : EINVAL);
    Unique_Fd fd(sys::Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | more_flags));
    if (!fd.Valid())
        return Opened_File::Failure(errno);
    return Checked(std::move(fd));
}

} // namespace

Opened_File Open_Regular_File(const std::string &path)
{
    return Opened(path, 0);
}

// O_NOFOLLOW refuses a link at the last name with ELOOP (Linux, macOS);
// FreeBSD says EMLINK.
Opened_File Open_Regular_File_Not_Followed(const std::string &path)
{
    Opened_File file = Opened(path, O_NOFOLLOW);
    if (file.error == EMLINK)
        file.error = ELOOP;
    return file;
}

int Sync_Directory_Of(const std::string &path)
{
    const Unique_Fd directory(sys::Open(Directory_Of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.Valid())
        return errno;
    const int error = Sync(directory);
    return error == EINVAL || error == EROFS ? 0 : error;
}

} // namespace files
