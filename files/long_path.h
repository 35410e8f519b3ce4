#pragma once

#include <cstddef>
#include <functional>
#include <string>

// The form of a path that Windows' wide-character calls take at any length.
// Without it, a Windows that has not opted in to long paths refuses a path of
// MAX_PATH (260) UTF-16 units or more, and a directory's creation one of 248
// or more (it keeps 12 for a short 8.3 name).
namespace files {

// The length from which a path is given in its long form: the directory
// creation's limit, so that one rule serves every call.
inline constexpr std::size_t Long_Path_From = 248;

// `path` as it is when its full form is shorter than Long_Path_From, or
// already in a "\\?\" or "\\.\" form; else its full form behind "\\?\"
// ("\\?\UNC\server\share\..." for a share). The full form is what Windows
// makes of a path before it opens it, which the long form leaves undone:
// relative to `current_directory` (asked only when `path` needs it), "/" made
// "\", empty and "." names dropped, ".." taking the name before it (never the
// drive or the share), and each name's trailing dots and spaces dropped.
std::wstring Long_Path_Form(const std::wstring &path, const std::function<std::wstring()> &current_directory);

} // namespace files
