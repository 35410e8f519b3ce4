#pragma once
#include <string_view>

// The two languages the window speaks, and their codes in the settings file.
// Plain C++, below the settings and the window.
namespace lang {

enum class Language { English, French };

// "EN" or "FR".
constexpr std::string_view Code_Of(Language language)
{
    return language == Language::English ? "EN" : "FR";
}

// The language of a stored code: exactly "EN" is English, any other code
// (also "en", "FR" or empty) French.
constexpr Language Language_Of(std::string_view code)
{
    return code == Code_Of(Language::English) ? Language::English : Language::French;
}

// The language the switch moves to.
constexpr Language Other(Language language)
{
    return language == Language::English ? Language::French : Language::English;
}

} // namespace lang
