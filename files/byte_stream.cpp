#include "files/byte_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace files {

int Write_All(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

std::ptrdiff_t Fd_Source::Read(char *data, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(fd_, data, size);
        if (got >= 0)
            return got;
        if (errno != EINTR) {
            error_ = errno;
            return -1;
        }
    }
}

bool Fd_Sink::Write(const char *data, std::size_t size)
{
    if (error_ == 0)
        error_ = Write_All(fd_, data, size);
    return error_ == 0;
}

std::ptrdiff_t Memory_Source::Read(char *data, std::size_t size)
{
    const std::size_t count = std::min(size, rest_.size());
    if (count > 0)
        std::memcpy(data, rest_.data(), count);
    rest_.remove_prefix(count);
    return static_cast<std::ptrdiff_t>(count);
}

bool String_Sink::Write(const char *data, std::size_t size)
{
    bytes_.append(data, size);
    return true;
}

} // namespace files
