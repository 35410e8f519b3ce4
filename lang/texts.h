#pragma once

#include <string_view>
#include <vector>

// The window's two-language table: every text that depends on the language,
// in English and French (UTF-8), one row per text of a target in the order in
// which the language switch applies them.
namespace lang {

enum class Language { English, French };

// What a row changes in the window.
enum class Target_Kind {
    Variable, // a text variable of the window (Code_Langue, Msg_...)
    Picture,  // a picture box takes the picture of the store the text names
    Caption,  // the caption of the control of that name
    // What assistive tools (screen readers) say of the control of that name:
    // what it is, and what it does. Nothing shows on the screen.
    Accessible_Name,
    Accessible_Description,
};

struct Text_Row {
    const char *target;
    Target_Kind kind;
    const char *english;
    const char *french;
};

// All rows, in apply order; the first one sets Code_Langue.
const std::vector<Text_Row> &Texts();

std::string_view Text_In(const Text_Row &row, Language language);

// The language the switch moves to from a language code: exactly "EN" gives
// French, any other code (also "en", "FR" or empty) gives English.
Language Language_After(std::string_view code);

} // namespace lang
