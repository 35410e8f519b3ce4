#pragma once
// The window's messages as a test expects them: by their English text, in
// the language the window speaks now (the translation in place).
#include <QCoreApplication>
#include <QString>

namespace test_support {

inline QString Message_Text(const char *english)
{
    return QCoreApplication::translate("save_messages", english);
}

} // namespace test_support
