#include "files/byte_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "files/system_calls.h"

namespace files {

int Write_All(Fd fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const std::ptrdiff_t written = sys::Write(fd, data, size);
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

bool Copy_Bytes(Byte_Source &in, Byte_Sink &out)
{
    for (;;) {
        const std::string_view piece = in.Next();
        if (in.Error() != 0)
            return false;
        if (piece.empty())
            return out.Flush();
        if (!out.Write(piece.data(), piece.size()))
            return false;
    }
}

Fd_Source::Fd_Source(Fd fd) : fd_(fd), buffer_(new char[Stream_Buffer_Size]) {}

std::string_view Fd_Source::Next()
{
    if (error_ != 0)
        return {};
    const std::ptrdiff_t got = sys::Read(fd_, buffer_.get(), Stream_Buffer_Size);
    if (got >= 0)
        return {buffer_.get(), static_cast<std::size_t>(got)};
    error_ = errno;
    return {};
}

Fd_Sink::Fd_Sink(Fd fd) : fd_(fd), buffer_(new char[Stream_Buffer_Size]) {}

bool Fd_Sink::Write(const char *data, std::size_t size)
{
    if (used_ + size > Stream_Buffer_Size && !Flush())
        return false;
    // Spans at least a buffer long go out straight from the caller's bytes.
    if (size >= Stream_Buffer_Size) {
        if (error_ == 0)
            error_ = Write_All(fd_, data, size);
        return error_ == 0;
    }
    std::memcpy(buffer_.get() + used_, data, size);
    used_ += size;
    return true;
}

bool Fd_Sink::Flush()
{
    if (error_ == 0 && used_ > 0)
        error_ = Write_All(fd_, buffer_.get(), used_);
    used_ = 0;
    return error_ == 0;
}

std::string_view Memory_Source::Next()
{
    const std::size_t count = piece_ == 0 ? rest_.size() : std::min(piece_, rest_.size());
    const std::string_view piece = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return piece;
}

bool String_Sink::Write(const char *data, std::size_t size)
{
    bytes_.append(data, size);
    return true;
}

} // namespace files
