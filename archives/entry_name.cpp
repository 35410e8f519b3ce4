/*
 * Judges an archive entry's name while rewriting it as a plain relative path, and turns code page
 * 437 bytes into UTF-8. The check goes in a fixed order: control characters and backslashes byte
 * by byte, then UTF-8 validity, then a leading slash or drive letter, and last the parts between
 * slashes, from which the plain name is built. The first fault found ends it, so a name with
 * several faults shows only one.
 */
#include "archives/entry_name.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace archives {

namespace {

bool Is_Control(unsigned char c)
{
    return c < 0x20 || c == 0x7f;
}

bool Starts_With_Drive(const std::string &name)
{
    // A name shorter than two bytes gives 0 here, which is no letter, so the test below fails
    // before it looks at name[1].
    const auto letter = static_cast<unsigned char>(name.size() >= 2 ? name[0] : 0);
    return ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) && name[1] == ':';
}

// The Unicode code points of bytes 0x80 to 0xFF in code page 437.
constexpr std::uint16_t Upper_Half[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Three bytes are enough, since the table's largest code is 0x25A0. For example 0x00E9 becomes C3
// A9, and 0x2502 becomes E2 94 82.
void Append_Utf8(std::string &text, std::uint32_t code)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The length of the UTF-8 sequence at `at`, or 0 when none starts there:
// no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t Sequence_Length(const std::string &bytes, std::size_t at)
{
    // Past the end a byte reads as 0, which lies below every range asked of a following byte, so a
    // sequence cut short by the end of the name is refused without a length test in each branch.
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(at + i < bytes.size() ? bytes[at + i] : 0);
    };
    const unsigned char lead = byte(0);
    const auto follows = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // The second byte's range shuts out what the lead byte alone cannot: E0 80 80 would be an
        // overlong form, and ED A0 80 would be the surrogate U+D800.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return follows(1, low, high) && follows(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // Likewise F0 needs at least 90 to avoid an overlong form, and F4 at most 8F, as F4 90 80
        // 80 would be U+110000.
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return follows(1, low, high) && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
}

} // namespace

bool Is_Utf8(const std::string &bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = Sequence_Length(bytes, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

std::string Cp437_To_Utf8(const std::string &bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        Append_Utf8(text, byte < 0x80 ? byte : Upper_Half[byte - 0x80]);
    }
    return text;
}

Checked_Name Check_Entry_Name(const std::string &name)
{
    Checked_Name checked;
    // A faulty result can still hold the parts gathered before the fault: "a/../b" gives Parent
    // with the name "a". Look at the fault before using the name.
    const auto fault = [&](Name_Fault found) {
        checked.fault = found;
        return checked;
    };
    for (const char c : name) {
        if (Is_Control(static_cast<unsigned char>(c)))
            return fault(Name_Fault::Control);
        if (c == '\\')
            return fault(Name_Fault::Backslash);
    }
    if (!Is_Utf8(name))
        return fault(Name_Fault::Not_Utf8);
    if (!name.empty() && name.front() == '/')
        return fault(Name_Fault::Absolute);
    if (Starts_With_Drive(name))
        return fault(Name_Fault::Drive);
    // For "a/b" the parts start at 0 and 2; then start becomes 4, past the size of 3, and the loop
    // ends. After a final "/" one empty part is seen and dropped.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string part = name.substr(start, end - start);
        // Compared as a whole part, so a name such as "..a" passes.
        if (part == "..")
            return fault(Name_Fault::Parent);
        if (!part.empty() && part != ".")
            checked.name += (checked.name.empty() ? "" : "/") + part;
        start = end + 1;
    }
    return checked.name.empty() ? fault(Name_Fault::Empty) : checked;
}

} // namespace archives
