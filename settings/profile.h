#pragma once
#include <string>

namespace settings {

// Private-profile (INI) files: "[Section]" lines, each followed by "Key=Value"
// lines. Section and key names match without regard to ASCII letter case;
// blanks around names and values are ignored; the first matching section and
// the first matching key in it count. Text is bytes, passed through unchanged.
// Blanks around the section and key names asked for are ignored as well.

// The key's value, read whole, or default_value when the file, the section or
// the key is missing, or the file cannot be read. Never fails on odd bytes.
std::string Read_Profile_String(const std::string &path, const std::string &section,
                                const std::string &key, const std::string &default_value);

// Sets the key to the value, creating the file, the section or the key when
// missing, and keeps every other byte of the file. The file is replaced
// atomically, so it is either fully updated or untouched. Returns false, with
// the file untouched, when it cannot be read or written, or when a name or the
// value could not be stored as one line (a line end inside it, an "=" in the
// key or a key that starts with "[", a "]" in the section, an empty key).
bool Write_Profile_String(const std::string &path, const std::string &section,
                          const std::string &key, const std::string &value);

} // namespace settings
