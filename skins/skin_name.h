#pragma once

#include <string>

// Which texts can name a new skin. A skin name becomes five file names in the
// skins directory (<name>1.bmp, <name>2.bmp, <name>3.bmp, <name>.ini,
// <name>.msk), so a name is refused when any of them would not be a plain
// file name in that directory on the system the program runs on.
namespace skins {

// This system's rule: the Windows rule on Windows, the POSIX rule elsewhere.
bool Is_Skin_Name(const std::string &name);

// POSIX: false when the name holds a "/" or a NUL byte. The empty name is a
// skin name (its files are the bare suffixes).
bool Is_Posix_Skin_Name(const std::string &name);

// Windows: false when the name
// - is not valid UTF-8 (names reach the system as UTF-16);
// - holds a control character or one of < > : " / \ | ? * (separators, drive
//   and stream marks, wildcards);
// - would make any of the five file names a device name that Windows reserves
//   in every directory: CON, PRN, AUX, NUL, COM0-COM9, LPT0-LPT9 and COM or
//   LPT with a superscript 1, 2 or 3, in any letter case, alone or before an
//   extension, spaces before the extension ignored ("COM" gives COM1.bmp,
//   "nul.x" gives nul.x.ini, "Con " gives "Con .ini").
// A name may end in a dot or a space, which Windows strips from the end of a
// file name: its files end in their suffixes, never in those. The empty name
// is a skin name here too.
bool Is_Windows_Skin_Name(const std::string &name);

// A typed name as a save takes it: only spaces go, at both ends, since a
// skin name may hold any other byte. The settings trim their values alike.
std::string Trim_Spaces(const std::string &text);

// How the refusals word a rule, on every system alike.
struct Name_Rule_Words {
    // The characters the rule refuses, as the window's refusal names them.
    std::string refused_characters;
    // The rule in a few English words, as quarvel-mix says it.
    std::string rule;
};

// This system's words: Windows' on Windows, POSIX's elsewhere.
Name_Rule_Words Skin_Name_Rule_Words();

// POSIX: "/", named in double quotes; "a skin name holds no '/'".
Name_Rule_Words Posix_Rule_Words();

// Windows: the nine characters as Windows lists them, \ / : * ? " < > |,
// and a rule that also names control characters and device names.
Name_Rule_Words Windows_Rule_Words();

} // namespace skins
