#pragma once
#include <QString>

#include "lang/texts.h"

namespace ui {

// Qt's own texts in the window's language, such as the buttons of the message
// boxes and the context menu of the text field. They come from Qt's
// translations (Debian: qt6-translations-l10n): on Linux those the system
// installs with Qt, on Windows a copy the program carries as a resource
// under ":/translations". Where they are missing, Qt's own English texts show.
namespace standard_texts {

// Puts Qt's texts of `language` in place of those of the language before.
// Returns whether they are in place: always for English, Qt's own language;
// for French only when its translations load.
bool Use(lang::Language language);
// The same with the translations taken from `directory`.
bool Use(lang::Language language, const QString &directory);

} // namespace standard_texts

} // namespace ui
