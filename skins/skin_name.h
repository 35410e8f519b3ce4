#pragma once

#include <string>

// Which texts can name a new skin. A skin name becomes five file names in the
// skins directory (<name>1.bmp, <name>2.bmp, <name>3.bmp, <name>.ini,
// <name>.msk), so a name is refused when any of them would not be a plain
// file name in that directory on the system the program runs on, or one
// that the catalogue would never list there. Skins already there under such
// names are listed and mixed all the same: the rule is for new names.
namespace skins {

// Why a text names no new skin.
enum class Name_Fault {
    None,
    // One of the characters that Name_Rule_Words names; on Windows also text
    // that is not UTF-8, or a device's name.
    Refused_Character,
    // U+0000 to U+001F or U+007F, on every system: such a name breaks the
    // lines of a listing and cannot be told apart on the screen.
    Control_Character,
    // POSIX: it begins with "."; its files are hidden, and the catalogue
    // never lists a hidden file, so the new skin could never be picked.
    Hidden,
};

// This system's rule: the Windows rule on Windows, the POSIX rule elsewhere.
Name_Fault Skin_Name_Fault(const std::string &name);
bool Is_Skin_Name(const std::string &name);

// POSIX: a name that holds a "/" is refused, then one with a control
// character (the NUL byte among them), then one that begins with ".". The
// empty name is a skin name: its files are the bare suffixes, and its
// 2.bmp, which the catalogue lists, is not hidden.
Name_Fault Posix_Name_Fault(const std::string &name);

// Windows, looked at in this order: a refused character when the name is not
// valid UTF-8 (names reach the system as UTF-16) or holds one of
// < > : " / \ | ? * (separators, drive and stream marks, wildcards); then a
// control character; then a refused character again when the name would
// make any of the five file names a device name that Windows reserves in
// every directory: CON, PRN, AUX, NUL, COM0-COM9, LPT0-LPT9 and COM or LPT
// with a superscript 1, 2 or 3, in any letter case, alone or before an
// extension, spaces before the extension ignored ("COM" gives COM1.bmp,
// "nul.x" gives nul.x.ini, "Con " gives "Con .ini").
// A name may begin with a dot (Windows hides files by an attribute, not by
// name), and may end in a dot or a space, which Windows strips from the end
// of a file name: its files end in their suffixes, never in those. The empty
// name is a skin name here too.
Name_Fault Windows_Name_Fault(const std::string &name);

// The first control character of `name` as the refusal names it, "U+000A";
// empty when there is none.
std::string Control_Character_In(const std::string &name);

// What begins a name that POSIX hides, as the refusal names it: "." in
// double quotes.
std::string Hidden_Name_Start();

// A typed name as a save takes it: only spaces go, at both ends, since a
// skin name may hold any other byte. The settings trim their values alike.
std::string Trim_Spaces(const std::string &text);

// How the refusals word a refused character, on every system alike.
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
// and a rule that also names UTF-8 and device names.
Name_Rule_Words Windows_Rule_Words();

} // namespace skins
