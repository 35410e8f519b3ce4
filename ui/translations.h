#pragma once
#include <QString>

#include "lang/language.h"

namespace ui {

// The window's texts and Qt's own in the window's language. The window's
// French is the program's translation (translations/quarvel_fr.ts), carried
// as a resource; Qt's texts, such as the buttons of the message boxes and
// the context menu of the text field, come from Qt's translations (Debian:
// qt6-translations-l10n): on Linux those the system installs with Qt, on
// Windows a copy the program carries as a resource under ":/translations".
// Where Qt's are missing, Qt's own English texts show. English is the
// language of every source text: it needs no translation.
namespace translations {

// Puts the texts of `language` in place of those of the language before;
// every window is told (QEvent::LanguageChange). Returns whether Qt's texts
// are in place: always for English; for French only when Qt's translations
// load.
bool Use(lang::Language language);
// The same with Qt's translations taken from `directory`.
bool Use(lang::Language language, const QString &directory);

} // namespace translations

} // namespace ui
