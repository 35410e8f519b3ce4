// Runs the merge's two passes over fuzzed .msk contents in memory and
// compares the new .msk, byte for byte, with a plain model of the merge: the
// top file's "T" lines, then the bottom file's "B" lines, each followed by
// CR LF, where CR LF or a lone CR ends a line, a lone LF is an ordinary byte
// and the last line needs no end. The passes see the same streams as on
// files, so no file is touched and the target runs at memory speed.
//
// Input layout:
//   byte 0    flags: 1 the top .msk exists, 2 the bottom .msk exists,
//             4 the new .msk exists before the merge, 8 each source starts
//             with a padding line that ends near the edge of the first
//             piece its stream gives, 16 that padding line carries the
//             pass's tag, 32 the sources give their bytes in small pieces
//   byte 1    how many bytes short of the piece edge the padding stops;
//             with flag 32, also the size of each small piece less one
//   2 bytes   length of the top .msk (little-endian), then its bytes
//   2 bytes   length of the bottom .msk, then its bytes
//   the rest  the old content of the new .msk

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "files/byte_stream.h"
#include "fuzz/fuzz_support.h"
#include "skins/msk_lines.h"

namespace {

enum Flag : std::uint8_t {
    Top_Present = 1,
    Bottom_Present = 2,
    New_Present = 4,
    Pad_To_Buffer_Edge = 8,
    Padding_Tagged = 16,
    Small_Pieces = 32,
};

// Sources give their bytes in pieces, as a file is read, so that lines and
// CR LF endings are cut at piece edges; how large the pieces are does not
// matter to the line splitting, only where the edges fall.
constexpr std::size_t Piece_Size = 4096;

struct Merge_Files {
    std::optional<std::string> top, bottom, old_new;
    std::size_t piece = Piece_Size; // bytes a source gives at a time
};


// A first line long enough that the fuzzed bytes begin just before the end
// of the first piece, where a CR LF may be split.
std::string Padding(std::uint8_t flags, std::uint8_t shortfall, char tag)
{
    if (!(flags & Pad_To_Buffer_Edge))
        return {};
    std::string padding(Piece_Size - shortfall, 'x');
    if (flags & Padding_Tagged)
        padding.front() = tag;
    return padding;
}

Merge_Files Parse(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input_Reader input(data, size);
    const std::uint8_t flags = input.Byte();
    const std::uint8_t shortfall = input.Byte();
    std::string top = Padding(flags, shortfall, 'T') + input.Bytes(input.Two_Bytes());
    std::string bottom = Padding(flags, shortfall, 'B') + input.Bytes(input.Two_Bytes());
    std::string old_new = input.Rest();

    Merge_Files files;
    if (flags & Top_Present)
        files.top = std::move(top);
    if (flags & Bottom_Present)
        files.bottom = std::move(bottom);
    if (flags & New_Present)
        files.old_new = std::move(old_new);
    if (flags & Small_Pieces)
        files.piece = std::size_t{shortfall} + 1;
    return files;
}

std::string Tagged_Lines(const std::string &bytes, char tag)
{
    std::string carried;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\r', start);
        const std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.front() == tag)
            carried += line + "\r\n";
        if (end == std::string::npos)
            break;
        start = end + 1;
        if (start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return carried;
}

// A missing top leaves the old new .msk for the bottom lines to be appended
// to; both missing leave it as it was, or absent.
std::optional<std::string> Expected_New(const Merge_Files &files)
{
    std::optional<std::string> expected = files.old_new;
    if (files.top)
        expected = Tagged_Lines(*files.top, 'T');
    if (files.bottom)
        expected = expected.value_or(std::string()) + Tagged_Lines(*files.bottom, 'B');
    return expected;
}

// The two passes on memory: a pass whose source is missing leaves the new
// .msk as it was; pass 1 empties it first, pass 2 appends to it.
std::optional<std::string> Merged(const Merge_Files &input)
{
    std::optional<std::string> made = input.old_new;
    const auto pass = [&](const std::optional<std::string> &source, char tag, bool empty_first) {
        if (!source)
            return;
        if (empty_first || !made)
            made.emplace();
        files::Memory_Source in(*source, input.piece);
        files::String_Sink out(*made);
        fuzz::Require(skins::Copy_Tagged_Lines(in, out, tag), "a pass in memory failed");
    };
    pass(input.top, 'T', true);
    pass(input.bottom, 'B', false);
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Merge_Files files = Parse(data, size);
    fuzz::Require(Merged(files) == Expected_New(files), "the new .msk differs from the model");
    return 0;
}
