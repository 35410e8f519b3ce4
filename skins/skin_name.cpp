#include "skins/skin_name.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "skins/skin_files.h"

namespace skins {

namespace {

// Every code point written in its one shortest form, no surrogate halves,
// nothing past U+10FFFF.
bool Is_Utf8(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 1;
        unsigned char low = 0x80, high = 0xBF; // the range of the second byte
        if (lead < 0x80) {
            ++at;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;  // shorter forms
            high = lead == 0xED ? 0x9F : 0xBF; // surrogate halves
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;  // shorter forms
            high = lead == 0xF4 ? 0x8F : 0xBF; // past U+10FFFF
        } else {
            return false;
        }
        if (text.size() - at < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[at + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
                return false;
        }
        at += length;
    }
    return true;
}

// Separators, drive and stream marks, wildcards: in the order Windows lists
// them to a user.
constexpr std::string_view Windows_Refused_Characters = "\\/:*?\"<>|";

bool Is_Windows_Refused_Character(char c)
{
    return Windows_Refused_Characters.find(c) != std::string_view::npos;
}

// U+0000 to U+001F and U+007F: one byte each in UTF-8, and the same bytes in
// any name POSIX holds.
bool Is_Control_Character(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

bool Holds_Control_Character(const std::string &name)
{
    return std::any_of(name.begin(), name.end(), Is_Control_Character);
}

// "\\/:" as "\\ / :".
std::string Spaced_Out(std::string_view characters)
{
    std::string spaced;
    for (const char c : characters) {
        if (!spaced.empty())
            spaced += ' ';
        spaced += c;
    }
    return spaced;
}

bool Same_Ignoring_Ascii_Case(std::string_view a, std::string_view b)
{
    const auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return upper(x) == upper(y); });
}

template <std::size_t N> bool Is_One_Of(std::string_view word, const std::array<std::string_view, N> &words)
{
    return std::any_of(words.begin(), words.end(),
                       [word](std::string_view candidate) { return Same_Ignoring_Ascii_Case(word, candidate); });
}

constexpr std::array<std::string_view, 4> Plain_Devices = {"CON", "PRN", "AUX", "NUL"};
constexpr std::array<std::string_view, 2> Port_Devices = {"COM", "LPT"};
// A port's number: a digit, or a superscript 1, 2 or 3 in UTF-8.
constexpr std::array<std::string_view, 13> Port_Numbers = {"0", "1", "2", "3",        "4",        "5",       "6",
                                                           "7", "8", "9", "\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};
constexpr std::size_t Port_Prefix_Length = 3;

// Windows opens the device, not a file in the directory, when the part of a
// file name before its first dot, less trailing spaces, names a device.
bool Is_Device_File_Name(std::string_view file_name)
{
    std::string_view stem = file_name.substr(0, file_name.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    if (Is_One_Of(stem, Plain_Devices))
        return true;
    return stem.size() > Port_Prefix_Length && Is_One_Of(stem.substr(0, Port_Prefix_Length), Port_Devices)
        && Is_One_Of(stem.substr(Port_Prefix_Length), Port_Numbers);
}

} // namespace

Name_Fault Posix_Name_Fault(const std::string &name)
{
    if (name.find('/') != std::string::npos)
        return Name_Fault::Refused_Character;
    if (Holds_Control_Character(name))
        return Name_Fault::Control_Character;
    if (!name.empty() && name.front() == '.')
        return Name_Fault::Hidden;
    return Name_Fault::None;
}

Name_Fault Windows_Name_Fault(const std::string &name)
{
    if (!Is_Utf8(name) || std::any_of(name.begin(), name.end(), Is_Windows_Refused_Character))
        return Name_Fault::Refused_Character;
    if (Holds_Control_Character(name))
        return Name_Fault::Control_Character;
    if (std::any_of(Skin_Suffixes.begin(), Skin_Suffixes.end(),
                    [&name](const char *suffix) { return Is_Device_File_Name(name + suffix); }))
        return Name_Fault::Refused_Character;
    return Name_Fault::None;
}

Name_Fault Skin_Name_Fault(const std::string &name)
{
#ifdef _WIN32
    return Windows_Name_Fault(name);
#else
    return Posix_Name_Fault(name);
#endif
}

bool Is_Skin_Name(const std::string &name)
{
    return Skin_Name_Fault(name) == Name_Fault::None;
}

std::string Control_Character_In(const std::string &name)
{
    const auto found = std::find_if(name.begin(), name.end(), Is_Control_Character);
    if (found == name.end())
        return {};
    char code[sizeof "U+0000"];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(static_cast<unsigned char>(*found)));
    return code;
}

std::string Hidden_Name_Start()
{
    return "\".\"";
}

std::string Trim_Spaces(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

Name_Rule_Words Posix_Rule_Words()
{
    return {"\"/\"", "a skin name holds no '/'"};
}

Name_Rule_Words Windows_Rule_Words()
{
    const std::string characters = Spaced_Out(Windows_Refused_Characters);
    return {characters, "a skin name is UTF-8 text without " + characters
                            + ", and none of its files may be a name Windows keeps for a device (CON, PRN, AUX, "
                              "NUL, COM1, LPT1...)"};
}

Name_Rule_Words Skin_Name_Rule_Words()
{
#ifdef _WIN32
    return Windows_Rule_Words();
#else
    return Posix_Rule_Words();
#endif
}

} // namespace skins
