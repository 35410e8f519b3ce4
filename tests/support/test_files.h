#pragma once
// Files for tests: written, read and listed in one call. Plain C++: the
// suites without a window use them too.
#include <optional>
#include <set>
#include <string>

namespace test_support {

// Writes the whole file, replacing what was there; true when it was written.
bool Write_File(const std::string &path, const std::string &bytes);

// How the settings layer ends the lines of a file or section it makes anew:
// as the system's text files do.
#ifdef _WIN32
inline constexpr const char *New_Line = "\r\n";
#else
inline constexpr const char *New_Line = "\n";
#endif

// A device, which is no file to read: one that never ends, /dev/zero, or
// NUL on Windows.
#ifdef _WIN32
inline constexpr const char *Device_Name = "NUL";
#else
inline constexpr const char *Device_Name = "/dev/zero";
#endif

// The whole file; nullopt when it cannot be read or is a directory.
std::optional<std::string> Read_File(const std::string &path);

// Every entry below `directory`, as paths relative to it; empty when it
// cannot be listed.
std::set<std::string> Entries_Below(const std::string &directory);

} // namespace test_support
