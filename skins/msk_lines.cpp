#include "skins/msk_lines.h"

#include <cstring>

namespace skins {

namespace {

constexpr char Carriage_Return = '\r';
constexpr char Line_Feed = '\n';
constexpr char Line_Ending[] = {Carriage_Return, Line_Feed};

// Splits a stream of chunks into lines; the state carries a line, and a CR
// whose LF may open the next chunk, across chunk boundaries.
class Tagged_Line_Filter
{
public:
    Tagged_Line_Filter(char tag, files::Byte_Sink &writer) : tag_(tag), writer_(writer) {}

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
            const auto *carriage_return =
                static_cast<const char *>(std::memchr(next, Carriage_Return, static_cast<std::size_t>(end - next)));
            if (!carriage_return)
                return !carrying_ || writer_.Write(next, static_cast<std::size_t>(end - next));
            const char *after = carriage_return + 1;
            const bool ended_by_crlf = after != end && *after == Line_Feed;
            if (carrying_ && !Carry(next, carriage_return, ended_by_crlf))
                return false;
            at_line_start_ = true;
            next = ended_by_crlf ? after + 1 : after;
            after_carriage_return_ = next == end && !ended_by_crlf;
        }
        return true;
    }

    // The last line may lack its ending; a carried one still gets CR LF.
    bool Finish()
    {
        const bool ended = at_line_start_ || !carrying_ || writer_.Write(Line_Ending, sizeof Line_Ending);
        return ended && writer_.Flush();
    }

private:
    // Writes the line from `start` to its CR, ended by CR LF: a line that
    // already ends so goes out as it stands, in one write.
    bool Carry(const char *start, const char *carriage_return, bool ended_by_crlf)
    {
        if (ended_by_crlf)
            return writer_.Write(start, static_cast<std::size_t>(carriage_return + 2 - start));
        return writer_.Write(start, static_cast<std::size_t>(carriage_return - start))
            && writer_.Write(Line_Ending, sizeof Line_Ending);
    }

    char tag_;
    files::Byte_Sink &writer_;
    bool at_line_start_ = true;
    bool carrying_ = false;
    bool after_carriage_return_ = false;
};

} // namespace

bool Copy_Tagged_Lines(files::Byte_Source &in, files::Byte_Sink &out, char tag)
{
    Tagged_Line_Filter filter(tag, out);
    for (;;) {
        const std::string_view chunk = in.Next();
        if (chunk.empty() && in.Error() == 0)
            return filter.Finish();
        if (chunk.empty() || !filter.Feed(chunk.data(), chunk.size())) {
            out.Flush(); // what was written before the error stays
            return false;
        }
    }
}

} // namespace skins
