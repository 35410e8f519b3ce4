#include "files/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>

#include "files/system_calls.h"

namespace files {

namespace {

constexpr std::size_t Read_Chunk = 64 * 1024;

Opened_File Failure(int error)
{
    Opened_File file;
    file.error = error;
    return file;
}

// Checks what the descriptor really is, then lets it block like any file:
// O_NONBLOCK was only there so that opening a FIFO could not hang.
Opened_File Checked(Unique_Fd fd)
{
    Opened_File file;
    if (sys::Fstat(fd.Get(), &file.status) != 0)
        return Failure(errno);
    if (!S_ISREG(file.status.st_mode))
        return Failure(S_ISDIR(file.status.st_mode) ? EISDIR : EINVAL);
    if (sys::Clear_Nonblocking(fd.Get()) != 0)
        return Failure(errno);
    file.fd = std::move(fd);
    return file;
}

// Reads until the end of the file or `limit` bytes; false, errno set, when
// a read fails.
bool Read_Up_To(int fd, std::string &bytes, std::size_t limit)
{
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(std::min(limit, filled + Read_Chunk));
        if (filled == limit)
            return true;
        const ssize_t got = sys::Read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0)
            return false;
        if (got == 0) {
            bytes.resize(filled);
            return true;
        }
        filled += static_cast<std::size_t>(got);
    }
}

std::string Directory_Of(const std::string &path)
{
    const std::size_t separator = path.rfind('/');
    if (separator == std::string::npos)
        return ".";
    return separator == 0 ? "/" : path.substr(0, separator);
}

} // namespace

bool Can_Name_A_File(const std::string &path)
{
    return !path.empty() && path.find('\0') == std::string::npos;
}

Opened_File Open_Regular_File(const std::string &path)
{
    if (!Can_Name_A_File(path))
        return Failure(path.empty() ? ENOENT : EINVAL);
    Unique_Fd fd(sys::Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.Valid())
        return Failure(errno);
    return Checked(std::move(fd));
}

Whole_File Read_Whole_File(const std::string &path, std::size_t max_bytes)
{
    Whole_File whole;
    const Opened_File file = Open_Regular_File(path);
    if (!file.Opened()) {
        whole.error = file.error;
        return whole;
    }
    whole.status = file.status;
    const auto size = static_cast<unsigned long long>(file.status.st_size);
    if (size > max_bytes) {
        whole.error = EFBIG;
        return whole;
    }
    // One byte past the bound tells a file that grew too large from one
    // that is exactly as large as allowed. Room for that byte from the start
    // lets the read that finds the end land in place, instead of growing the
    // buffer (a copy of the whole file) only to find nothing more.
    whole.bytes.resize(static_cast<std::size_t>(size) + 1);
    if (!Read_Up_To(file.fd.Get(), whole.bytes, max_bytes + 1))
        whole.error = errno;
    else if (whole.bytes.size() > max_bytes)
        whole.error = EFBIG;
    if (whole.error != 0)
        whole.bytes.clear();
    return whole;
}

int Sync(const Unique_Fd &fd)
{
    return sys::Fsync(fd.Get()) == 0 ? 0 : errno;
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
