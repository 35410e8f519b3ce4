#pragma once
// File names as the system compares them, for expectations that hold on
// POSIX and on Windows alike.
#include <algorithm>
#include <string>

// `path` as the file system tells names apart: unchanged on POSIX, where
// names are bytes; with its ASCII letters in small on Windows, whose file
// names ignore letter case. Two paths that compare equal after it name the
// same entry there.
inline std::string As_Names_Compare(std::string path)
{
#ifdef _WIN32
    std::transform(path.begin(), path.end(), path.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
#endif
    return path;
}
