#pragma once

namespace files {

// A file descriptor closed when the object goes away.
class Unique_Fd
{
public:
    Unique_Fd() = default;
    explicit Unique_Fd(int fd) : fd_(fd) {}
    Unique_Fd(Unique_Fd &&other) noexcept;
    Unique_Fd &operator=(Unique_Fd &&other) noexcept;
    Unique_Fd(const Unique_Fd &) = delete;
    Unique_Fd &operator=(const Unique_Fd &) = delete;
    ~Unique_Fd();

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now: 0, or the errno of the close (a written file's last
    // delayed write error may only show here).
    int Close();

private:
    int fd_ = -1;
};

} // namespace files
