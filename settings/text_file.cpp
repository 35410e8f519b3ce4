#include "settings/text_file.h"

#include <cerrno>

#include <unistd.h>

namespace settings {

namespace {
constexpr std::size_t Read_Chunk = 64 * 1024;
}

Line_Reader::Line_Reader(int fd) : fd_(fd), buffer_(Read_Chunk) {}

bool Line_Reader::Fill()
{
    if (at_end_)
        return false;
    for (;;) {
        const ssize_t count = ::read(fd_, buffer_.data(), buffer_.size());
        if (count > 0) {
            position_ = 0;
            size_ = static_cast<std::size_t>(count);
            return true;
        }
        if (count < 0 && errno == EINTR)
            continue;
        failed_ = count < 0;
        at_end_ = true;
        return false;
    }
}

bool Line_Reader::Peek(char &c)
{
    if (position_ == size_ && !Fill())
        return false;
    c = buffer_[position_];
    return true;
}

bool Line_Reader::Next(Text_Line &line)
{
    line.text.clear();
    line.end.clear();
    bool any_byte = false;
    char c = 0;
    while (Peek(c)) {
        any_byte = true;
        // Copy the run up to the next line end in one go.
        std::size_t stop = position_;
        while (stop < size_ && buffer_[stop] != '\n' && buffer_[stop] != '\r')
            ++stop;
        line.text.append(buffer_.data() + position_, stop - position_);
        position_ = stop;
        if (stop == size_)
            continue;
        const char first = buffer_[position_++];
        line.end.push_back(first);
        if (first == '\r' && Peek(c) && c == '\n') {
            line.end.push_back('\n');
            ++position_;
        }
        return true;
    }
    return any_byte && !failed_;
}

} // namespace settings
