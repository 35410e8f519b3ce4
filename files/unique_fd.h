#pragma once

#include <cstdint>

namespace files {

// An open file as the system names it: a descriptor on POSIX, a HANDLE
// (held as an integer) on Windows. -1 names no file on both.
#ifdef _WIN32
using Fd = std::intptr_t;
#else
using Fd = int;
#endif
inline constexpr Fd No_Fd = -1;

// An open file closed when the object goes away.
class Unique_Fd
{
public:
    Unique_Fd() = default;
    explicit Unique_Fd(Fd fd) : fd_(fd) {}
    Unique_Fd(Unique_Fd &&other) noexcept;
    Unique_Fd &operator=(Unique_Fd &&other) noexcept;
    Unique_Fd(const Unique_Fd &) = delete;
    Unique_Fd &operator=(const Unique_Fd &) = delete;
    ~Unique_Fd();

    Fd Get() const { return fd_; }
    bool Valid() const { return fd_ != No_Fd; }
    // Closes now: 0, or the errno of the close (a written file's last
    // delayed write error may only show here).
    int Close();

private:
    Fd fd_ = No_Fd;
};

} // namespace files
