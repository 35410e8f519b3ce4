// Merges fuzzed .msk files and compares the new .msk, byte for byte, with a
// plain in-memory model of the merge: the top file's "T" lines, then the
// bottom file's "B" lines, each followed by CR LF, where CR LF or a lone CR
// ends a line, a lone LF is an ordinary byte and the last line needs no end.
//
// Input layout:
//   byte 0    flags: 1 the top .msk exists, 2 the bottom .msk exists,
//             4 the new .msk exists before the merge, 8 each source starts
//             with a padding line that ends near the edge of the merge's
//             read buffer, 16 that padding line carries the pass's tag
//   byte 1    how many bytes short of the buffer edge the padding stops
//   2 bytes   length of the top .msk (little-endian), then its bytes
//   2 bytes   length of the bottom .msk, then its bytes
//   the rest  the old content of the new .msk

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz_support.h"
#include "skins/mix.h"
#include "skins/msk_lines.h"

namespace {

enum Flag : std::uint8_t {
    Top_Present = 1,
    Bottom_Present = 2,
    New_Present = 4,
    Pad_To_Buffer_Edge = 8,
    Padding_Tagged = 16,
};

struct Merge_Files {
    std::optional<std::string> top, bottom, old_new;
};

// A first line long enough that the fuzzed bytes begin just before the end
// of the first buffer the merge reads, where a CR LF may be split.
std::string Padding(std::uint8_t flags, std::uint8_t shortfall, char tag)
{
    if (!(flags & Pad_To_Buffer_Edge))
        return {};
    std::string padding(skins::Msk_Buffer_Size - shortfall, 'x');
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

void Place(const std::string &path, const std::optional<std::string> &bytes)
{
    fuzz::Remove_Path(path);
    if (bytes)
        fuzz::Write_Bytes(path, *bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Merge_Files files = Parse(data, size);
    const std::string &directory = fuzz::Process_Directory();
    const std::string top = directory + "/Top.msk", bottom = directory + "/Bottom.msk",
                      made = directory + "/New.msk";
    Place(top, files.top);
    Place(bottom, files.bottom);
    Place(made, files.old_new);

    skins::Merge_Msk(top, bottom, made);

    fuzz::Require(fuzz::Read_Bytes(made) == Expected_New(files), "the new .msk differs from the model");
    fuzz::Require(fuzz::Read_Bytes(top) == files.top, "the top .msk was changed");
    fuzz::Require(fuzz::Read_Bytes(bottom) == files.bottom, "the bottom .msk was changed");
    return 0;
}
