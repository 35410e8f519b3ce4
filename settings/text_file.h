#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "files/byte_stream.h"

namespace settings {

// One line of a text file: its bytes and the line end that closed it, kept as
// found ("\n", "\r\n", "\r", or "" for a last line without one).
struct Text_Line {
    std::string text;
    std::string end;
};

// Streams a file line by line through a fixed buffer; a line is held whole.
// LF, CR LF and a lone CR all end a line.
class Line_Reader
{
public:
    explicit Line_Reader(files::Fd fd);
    // Next line, or false at the end of the file or on a read error.
    bool Next(Text_Line &line);
    bool Failed() const { return failed_; }

private:
    bool Fill();
    bool Peek(char &c);

    files::Fd_Source source_;
    std::string_view buffer_; // the piece being read, from source_
    std::size_t position_ = 0;
    bool at_end_ = false;
    bool failed_ = false;
};

} // namespace settings
