#include "files/unique_fd.h"

#include <cerrno>
#include <utility>

#include "files/system_calls.h"

namespace files {

Unique_Fd::Unique_Fd(Unique_Fd &&other) noexcept : fd_(std::exchange(other.fd_, No_Fd)) {}

Unique_Fd &Unique_Fd::operator=(Unique_Fd &&other) noexcept
{
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, No_Fd);
    }
    return *this;
}

Unique_Fd::~Unique_Fd()
{
    Close();
}

int Unique_Fd::Close()
{
    if (fd_ == No_Fd)
        return 0;
    // The system frees the descriptor even when close fails: never retry it.
    return sys::Close(std::exchange(fd_, No_Fd)) == 0 ? 0 : errno;
}

} // namespace files
