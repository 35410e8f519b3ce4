#pragma once
#include <string_view>

namespace settings {

// What one line of an INI file says. Blanks (spaces and tabs) around section
// names, key names and values are not part of them.
struct Ini_Line {
    enum class Kind { Blank, Section, Key, Other };
    Kind kind = Kind::Blank;
    std::string_view name;  // section name or key name
    std::string_view value; // key value
};

// Reads one line (without its line end). The views point into the given text.
Ini_Line Parse_Ini_Line(std::string_view text);

// A UTF-8 byte order mark at the start of a file is not part of its first line.
std::string_view Without_Byte_Order_Mark(std::string_view first_line);

// Section and key names match without regard to ASCII letter case.
bool Same_Name(std::string_view a, std::string_view b);

std::string_view Trim_Blanks(std::string_view text);

} // namespace settings
