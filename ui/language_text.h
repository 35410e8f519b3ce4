#pragma once
#include <string_view>

#include <QString>

namespace ui {

// A text of the language table, which holds UTF-8.
inline QString Language_Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace ui
