// The two languages and the codes that stand for them in the settings file.
#include <string_view>

#include <gtest/gtest.h>

#include "lang/language.h"

namespace {

TEST(LanguageOf, OnlyExactlyEnIsEnglish)
{
    EXPECT_EQ(lang::Language_Of("EN"), lang::Language::English);
    for (std::string_view code : {"FR", "", "en", "En", " EN", "EN ", "ENG", "EN\n"})
        EXPECT_EQ(lang::Language_Of(code), lang::Language::French) << '"' << code << '"';
    EXPECT_EQ(lang::Other(lang::Language::English), lang::Language::French);
    EXPECT_EQ(lang::Other(lang::Language::French), lang::Language::English);
}

TEST(CodeOf, TheCodesAreEnAndFr)
{
    EXPECT_EQ(lang::Code_Of(lang::Language::English), "EN");
    EXPECT_EQ(lang::Code_Of(lang::Language::French), "FR");
}

} // namespace
