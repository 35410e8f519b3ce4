#include "settings/text_file.h"

namespace settings {

Line_Reader::Line_Reader(files::Fd fd) : source_(fd) {}

bool Line_Reader::Fill()
{
    if (at_end_)
        return false;
    buffer_ = source_.Next();
    position_ = 0;
    if (!buffer_.empty())
        return true;
    failed_ = source_.Error() != 0;
    at_end_ = true;
    return false;
}

bool Line_Reader::Peek(char &c)
{
    if (position_ == buffer_.size() && !Fill())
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
        while (stop < buffer_.size() && buffer_[stop] != '\n' && buffer_[stop] != '\r')
            ++stop;
        line.text.append(buffer_.data() + position_, stop - position_);
        position_ = stop;
        if (stop == buffer_.size())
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
