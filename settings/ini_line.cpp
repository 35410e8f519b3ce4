#include "settings/ini_line.h"

#include <algorithm>

namespace settings {

namespace {

bool Is_Blank(char c)
{
    return c == ' ' || c == '\t';
}

char Ascii_Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string_view Trim_Blanks(std::string_view text)
{
    while (!text.empty() && Is_Blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && Is_Blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view Without_Byte_Order_Mark(std::string_view first_line)
{
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    if (first_line.substr(0, Mark.size()) == Mark)
        first_line.remove_prefix(Mark.size());
    return first_line;
}

bool Same_Name(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Ascii_Lower(x) == Ascii_Lower(y);
           });
}

Ini_Line Parse_Ini_Line(std::string_view text)
{
    Ini_Line line;
    const std::string_view trimmed = Trim_Blanks(text);
    if (trimmed.empty())
        return line;
    if (trimmed.front() == '[') {
        // A header without its closing bracket still opens a section: the name
        // runs to the end of the line.
        const std::string_view inside = trimmed.substr(1);
        line.kind = Ini_Line::Kind::Section;
        line.name = Trim_Blanks(inside.substr(0, inside.find(']')));
        return line;
    }
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) {
        line.kind = Ini_Line::Kind::Other;
        return line;
    }
    line.kind = Ini_Line::Kind::Key;
    line.name = Trim_Blanks(trimmed.substr(0, equals));
    line.value = Trim_Blanks(trimmed.substr(equals + 1));
    return line;
}

} // namespace settings
