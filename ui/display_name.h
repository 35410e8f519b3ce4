#pragma once
#include <string>

#include <QString>

namespace ui {

// A file name's bytes as the window shows them: UTF-8 decoded, any byte that
// is not part of a UTF-8 character shown as the replacement character. For
// display only: what the program works with stays the bytes.
inline QString Display_Name(const std::string &name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace ui
