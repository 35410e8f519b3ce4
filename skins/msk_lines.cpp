#include "skins/msk_lines.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace skins {

namespace {

constexpr char Carriage_Return = '\r';
constexpr char Line_Feed = '\n';
constexpr char Line_Ending[] = {Carriage_Return, Line_Feed};
constexpr std::size_t Block_Size = 64;

int Lowest_Set_Bit(std::uint64_t mask)
{
    return __builtin_ctzll(mask);
}

// Bit i of the result is set when data[i] is a CR; length is at most 64.
std::uint64_t Carriage_Returns_In(const char *data, std::size_t length)
{
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < length; ++i)
        mask |= static_cast<std::uint64_t>(data[i] == Carriage_Return) << i;
    return mask;
}

// The same for a whole 64-byte block. Finding the CRs of a block at once,
// instead of searching line by line, keeps short lines cheap.
std::uint64_t Carriage_Returns_In_Block(const char *block)
{
#if defined(__SSE2__)
    const __m128i carriage_returns = _mm_set1_epi8(Carriage_Return);
    std::uint64_t mask = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 16 * part));
        const auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, carriage_returns)));
        mask |= static_cast<std::uint64_t>(hits) << (16 * part);
    }
    return mask;
#else
    return Carriage_Returns_In(block, Block_Size);
#endif
}

// Splits a stream of chunks into lines; the state carries a line, and a CR
// whose LF may open the next chunk, across chunk boundaries.
class Tagged_Line_Filter {
public:
    Tagged_Line_Filter(char tag, files::Byte_Sink &writer) : tag_(tag), writer_(writer) {}

    bool Feed(const char *data, std::size_t size)
    {
        end_ = data + size;
        line_ = data;
        if (after_carriage_return_ && line_ != end_) {
            after_carriage_return_ = false;
            if (*line_ == Line_Feed)
                ++line_;
        }
        Start_Line_If_Any();
        const char *block = line_;
        for (; end_ - block >= static_cast<std::ptrdiff_t>(Block_Size); block += Block_Size) {
            if (!End_Lines_At(block, Carriage_Returns_In_Block(block)))
                return false;
        }
        if (!End_Lines_At(block, Carriage_Returns_In(block, end_ - block)) || !Write_Span())
            return false;
        // The rest of the chunk opens a line that the next chunk continues.
        return !carrying_ || writer_.Write(line_, end_ - line_);
    }

    // The last line may lack its ending; a carried one still gets CR LF.
    bool Finish()
    {
        const bool ended = at_line_start_ || !carrying_ || writer_.Write(Line_Ending, sizeof Line_Ending);
        return ended && writer_.Flush();
    }

private:
    // Decides the tag of the line at line_ once its first byte is there.
    void Start_Line_If_Any()
    {
        if (at_line_start_ && line_ != end_) {
            carrying_ = *line_ == tag_;
            at_line_start_ = false;
        }
    }

    // Ends one line at each CR of `mask`, a bit mask over the bytes from
    // `base`. A CR LF is skipped whole; its LF is never a CR, so every CR
    // still to come lies at or after the next line's start.
    bool End_Lines_At(const char *base, std::uint64_t mask)
    {
        for (; mask != 0; mask &= mask - 1) {
            const char *carriage_return = base + Lowest_Set_Bit(mask);
            const char *next = carriage_return + 1;
            const bool ended_by_crlf = next != end_ && *next == Line_Feed;
            if (carrying_ && !Carry_Line(carriage_return, ended_by_crlf))
                return false;
            at_line_start_ = true;
            line_ = ended_by_crlf ? next + 1 : next;
            after_carriage_return_ = next == end_;
            Start_Line_If_Any();
        }
        return true;
    }

    // A carried line that already ends in CR LF is written as it stands, and
    // such lines that follow one another go out as one span: most lines are
    // short, and one write per line would cost more than finding them.
    bool Carry_Line(const char *carriage_return, bool ended_by_crlf)
    {
        if (ended_by_crlf) {
            if (line_ != span_end_ && !Write_Span())
                return false;
            if (span_start_ == nullptr)
                span_start_ = line_;
            span_end_ = carriage_return + 2;
            return true;
        }
        return Write_Span() && writer_.Write(line_, carriage_return - line_)
            && writer_.Write(Line_Ending, sizeof Line_Ending);
    }

    // The span points into the current chunk: it is written before the chunk
    // ends and before anything else is written.
    bool Write_Span()
    {
        const bool written = span_start_ == nullptr || writer_.Write(span_start_, span_end_ - span_start_);
        span_start_ = span_end_ = nullptr;
        return written;
    }

    char tag_;
    files::Byte_Sink &writer_;
    const char *line_ = nullptr; // start of the current line's bytes in this chunk
    const char *end_ = nullptr;
    const char *span_start_ = nullptr; // carried lines not yet written
    const char *span_end_ = nullptr;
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
