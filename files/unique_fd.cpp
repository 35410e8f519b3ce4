#include "files/unique_fd.h"

#include <cerrno>
#include <utility>

#include "files/system_calls.h"

namespace files {

Unique_Fd::Unique_Fd(Unique_Fd &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

Unique_Fd &Unique_Fd::operator=(Unique_Fd &&other) noexcept
{
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

Unique_Fd::~Unique_Fd()
{
    Close();
}

int Unique_Fd::Close()
{
    if (fd_ < 0)
        return 0;
    // Linux frees the descriptor even when close fails: never retry it.
    return sys::Close(std::exchange(fd_, -1)) == 0 ? 0 : errno;
}

} // namespace files
