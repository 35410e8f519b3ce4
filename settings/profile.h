#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace settings {

// Private-profile (INI) files: "[Section]" lines, each followed by "Key=Value"
// lines. Section and key names match without regard to ASCII letter case;
// blanks around names and values are ignored; the first matching section and
// the first matching key in it count. Text is bytes, passed through unchanged,
// except that one pair of double quotes enclosing a whole value is dropped on
// reading, as the system's own profile functions do: a value written by hand
// as "/home/me/My Skins" reads as /home/me/My Skins.
// Blanks around the section and key names asked for are ignored as well.
// Lines keep the file's own line end (the first one met); a file or line
// made anew ends its lines as the system's text files do: CR LF on Windows,
// LF elsewhere.

// The key's value, read whole, or default_value when the file, the section or
// the key is missing, or the file cannot be read. Never fails on odd bytes.
std::string Read_Profile_String(const std::string &path, const std::string &section, const std::string &key,
                                const std::string &default_value);

// Several keys of one section, read in one pass over the file: each key's
// value, or nullopt for a key that is missing. nullopt as a whole when the
// file cannot be opened for reading (missing, unreadable, not a regular file).
std::optional<std::vector<std::optional<std::string>>>
Read_Profile_Strings(const std::string &path, const std::string &section, const std::vector<std::string> &keys);

// Sets the key to the value, creating the file, the section or the key when
// missing, and keeps every other byte of the file. The file is replaced
// atomically, so it is either fully updated or untouched. Returns false, with
// the file untouched, when it cannot be read or written, or when a name or the
// value could not be stored as one line (a line end inside it, an "=" in the
// key or a key that starts with "[", a "]" in the section, an empty key).
bool Write_Profile_String(const std::string &path, const std::string &section, const std::string &key,
                          const std::string &value);

// Sets several keys (of distinct names) of one section in one atomic
// replacement. The file comes out byte for byte as from one
// Write_Profile_String per key, in the order given. A key whose name or value
// cannot be stored is left as it was while the others are set. True when every
// key was stored.
bool Write_Profile_Strings(const std::string &path, const std::string &section,
                           const std::vector<std::pair<std::string, std::string>> &keys);

} // namespace settings
