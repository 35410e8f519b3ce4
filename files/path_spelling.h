#pragma once

#include <string>

// How a path is spelled. Inside the program a path's directories are always
// parted by "/", the one separator both systems take and Qt gives; files a
// user reads on Windows spell them as Windows does, with "\".
namespace files {

// `path` with the system's own separator: "\" on Windows; unchanged elsewhere,
// where "\" is an ordinary byte of a name.
std::string Native_Spelling(std::string path);

// `path` with "/" between its directories: a Windows path written either way
// reads alike; unchanged elsewhere.
std::string Program_Spelling(std::string path);

} // namespace files
