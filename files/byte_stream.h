#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Byte streams that code can read and write without knowing whether a file
// or memory is behind them: a file in the program, memory in tests and
// fuzzing. Each remembers the errno of its first failure.
namespace files {

class Byte_Source
{
public:
    virtual ~Byte_Source() = default;
    // Up to `size` bytes into `data`: the count read, 0 at the end, or -1
    // on a failure (see Error).
    virtual std::ptrdiff_t Read(char *data, std::size_t size) = 0;
    int Error() const { return error_; }

protected:
    int error_ = 0;
};

class Byte_Sink
{
public:
    virtual ~Byte_Sink() = default;
    // All `size` bytes, or false on a failure (see Error).
    virtual bool Write(const char *data, std::size_t size) = 0;
    int Error() const { return error_; }

protected:
    int error_ = 0;
};

// Reads through a descriptor the caller keeps open.
class Fd_Source : public Byte_Source
{
public:
    explicit Fd_Source(int fd) : fd_(fd) {}
    std::ptrdiff_t Read(char *data, std::size_t size) override;

private:
    int fd_;
};

// Writes through a descriptor the caller keeps open; a write that makes no
// progress without saying why counts as EIO.
class Fd_Sink : public Byte_Sink
{
public:
    explicit Fd_Sink(int fd) : fd_(fd) {}
    bool Write(const char *data, std::size_t size) override;

private:
    int fd_;
};

class Memory_Source : public Byte_Source
{
public:
    explicit Memory_Source(std::string_view bytes) : rest_(bytes) {}
    std::ptrdiff_t Read(char *data, std::size_t size) override;

private:
    std::string_view rest_;
};

class String_Sink : public Byte_Sink
{
public:
    explicit String_Sink(std::string &bytes) : bytes_(bytes) {}
    bool Write(const char *data, std::size_t size) override;

private:
    std::string &bytes_;
};

// Writes all of `size` bytes to `fd`: 0, or the errno of the failing write.
int Write_All(int fd, const char *data, std::size_t size);

} // namespace files
