#include "skins/msk_lines.h"

#include <cstring>
#include <vector>

namespace skins {

namespace {

constexpr char Carriage_Return = '\r';
constexpr char Line_Feed = '\n';
constexpr char Line_Ending[] = {Carriage_Return, Line_Feed};

// Gathers short writes so that a file of many small lines costs few calls.
class Buffered_Writer {
public:
    explicit Buffered_Writer(std::FILE *out) : out_(out), buffer_(Msk_Buffer_Size) {}

    bool Write(const char *data, std::size_t size)
    {
        if (used_ + size > buffer_.size() && !Flush())
            return false;
        if (size >= buffer_.size())
            return std::fwrite(data, 1, size, out_) == size && std::fflush(out_) == 0;
        std::memcpy(buffer_.data() + used_, data, size);
        used_ += size;
        return true;
    }

    // Also empties the stream's own buffer, so that a write error (a full
    // disk) shows here rather than at the close, and ends the pass.
    bool Flush()
    {
        const bool written = used_ == 0 || std::fwrite(buffer_.data(), 1, used_, out_) == used_;
        used_ = 0;
        return written && std::fflush(out_) == 0;
    }

private:
    std::FILE *out_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

// Splits a stream of chunks into lines; the state carries a line, and a CR
// whose LF may open the next chunk, across chunk boundaries.
class Tagged_Line_Filter {
public:
    Tagged_Line_Filter(char tag, Buffered_Writer &writer) : tag_(tag), writer_(writer) {}

    bool Feed(const char *data, std::size_t size)
    {
        const char *next = data;
        const char *const end = data + size;
        if (after_carriage_return_ && next != end) {
            after_carriage_return_ = false;
            if (*next == Line_Feed)
                ++next;
        }
        while (next != end) {
            if (at_line_start_) {
                carrying_ = *next == tag_;
                at_line_start_ = false;
            }
            const auto *line_end = static_cast<const char *>(std::memchr(next, Carriage_Return, end - next));
            if (carrying_ && !writer_.Write(next, (line_end ? line_end : end) - next))
                return false;
            if (!line_end)
                break;
            if (!End_Line())
                return false;
            next = line_end + 1;
            if (next == end)
                after_carriage_return_ = true;
            else if (*next == Line_Feed)
                ++next;
        }
        return true;
    }

    // The last line may lack its ending; a carried one still gets CR LF.
    bool Finish() { return (at_line_start_ || End_Line()) && writer_.Flush(); }

private:
    bool End_Line()
    {
        at_line_start_ = true;
        return !carrying_ || writer_.Write(Line_Ending, sizeof Line_Ending);
    }

    char tag_;
    Buffered_Writer &writer_;
    bool at_line_start_ = true;
    bool carrying_ = false;
    bool after_carriage_return_ = false;
};

} // namespace

bool Copy_Tagged_Lines(std::FILE *in, std::FILE *out, char tag)
{
    Buffered_Writer writer(out);
    Tagged_Line_Filter filter(tag, writer);
    std::vector<char> buffer(Msk_Buffer_Size);
    for (;;) {
        const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), in);
        if (read > 0 && !filter.Feed(buffer.data(), read)) {
            writer.Flush();
            return false;
        }
        if (read < buffer.size())
            break;
    }
    if (std::ferror(in)) {
        writer.Flush();
        return false;
    }
    return filter.Finish();
}

} // namespace skins
