#pragma once

#include <string>

// The rules an entry's name must pass before anything of it is handed on,
// and the code page 437 of zip names without the UTF-8 flag.
namespace archives {

enum class Name_Fault {
    None,
    Empty,     // nothing left once "." parts are dropped (for a file)
    Absolute,  // begins with "/"
    Drive,     // begins with a drive letter ("C:")
    Parent,    // a ".." part
    Backslash, // a "\", which Windows takes for a separator
    Control,   // NUL or another control character
    Not_Utf8,
};

struct Checked_Name {
    Name_Fault fault = Name_Fault::None;
    std::string name; // "/"-separated, no "." parts, no empty parts, no final "/"
};

// Checks a UTF-8 entry name and gives it in its plain form ("./a//b" is
// "a/b"). Empty is the fault of a name with nothing left, which only a
// directory (the archive's own root, "./") may have.
Checked_Name Check_Entry_Name(const std::string &name);

bool Is_Utf8(const std::string &bytes);

// Code page 437 to UTF-8: the bytes below 0x80 as they are (controls stay
// controls, for the check to refuse), the upper half as DOS shows it.
std::string Cp437_To_Utf8(const std::string &bytes);

} // namespace archives
