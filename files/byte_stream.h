#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "files/unique_fd.h"

// Byte streams that code can read and write without knowing whether a file
// or memory is behind them: a file in the program, memory in tests and
// fuzzing. Each remembers the errno of its first failure.
namespace files {

// Size of a file stream's buffer: a skin's largest file (about 1 MB) costs
// a few dozen system calls, and a buffer this small is reused by the
// allocator instead of being mapped afresh, page by page, for each stream.
inline constexpr std::size_t Stream_Buffer_Size = 64 * 1024;

class Byte_Source
{
public:
    virtual ~Byte_Source() = default;
    // The next bytes, valid until the next call; empty at the end of the
    // stream and on a failure (see Error).
    virtual std::string_view Next() = 0;
    int Error() const { return error_; }

protected:
    int error_ = 0;
};

class Byte_Sink
{
public:
    virtual ~Byte_Sink() = default;
    // Takes all `size` bytes, or gives false on a failure (see Error). A
    // buffering sink may hold them until Flush.
    virtual bool Write(const char *data, std::size_t size) = 0;
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // Passes on every byte held; false on a failure.
    virtual bool Flush() { return error_ == 0; }
    int Error() const { return error_; }

protected:
    int error_ = 0;
};

// Reads through a descriptor the caller keeps open, into a buffer of its own.
// The buffer is left uninitialised: zero-filling it cost a small .msk ten
// times the merge itself, while reading touches only the pages it needs.
class Fd_Source : public Byte_Source
{
public:
    explicit Fd_Source(Fd fd);
    std::string_view Next() override;

private:
    Fd fd_;
    std::unique_ptr<char[]> buffer_;
};

// Writes through a descriptor the caller keeps open, gathering small writes
// so that many short lines cost few system calls. A write that makes no
// progress without saying why counts as EIO.
class Fd_Sink : public Byte_Sink
{
public:
    explicit Fd_Sink(Fd fd);
    bool Write(const char *data, std::size_t size) override;
    bool Flush() override;

private:
    Fd fd_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

// Gives its bytes in pieces of at most `piece` bytes (0: all at once).
class Memory_Source : public Byte_Source
{
public:
    explicit Memory_Source(std::string_view bytes, std::size_t piece = 0) : rest_(bytes), piece_(piece) {}
    std::string_view Next() override;

private:
    std::string_view rest_;
    std::size_t piece_;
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
int Write_All(Fd fd, const char *data, std::size_t size);

// Passes every byte of `in` to `out`, then flushes `out`. False at the
// first failure, whose errno the failing stream holds.
bool Copy_Bytes(Byte_Source &in, Byte_Sink &out);

} // namespace files
