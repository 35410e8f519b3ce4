// The language table on its own: which language a code leads to, and texts
// that are whole UTF-8 in both columns.
#include <cerrno>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "lang/texts.h"

namespace {

// Bytes of the UTF-8 character that begins with `lead`; 0 for no lead byte.
std::size_t Character_Length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// True when `text` is a sequence of well-formed UTF-8 characters.
bool Is_Utf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Character_Length(static_cast<unsigned char>(text[i]));
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

TEST(LanguageOf, OnlyExactlyEnIsEnglish)
{
    EXPECT_EQ(lang::Language_Of("EN"), lang::Language::English);
    for (std::string_view code : {"FR", "", "en", "En", " EN", "EN ", "ENG", "EN\n"})
        EXPECT_EQ(lang::Language_Of(code), lang::Language::French) << '"' << code << '"';
    EXPECT_EQ(lang::Other(lang::Language::English), lang::Language::French);
    EXPECT_EQ(lang::Other(lang::Language::French), lang::Language::English);
}

// The window suites read the height heading's caption from the table; its
// text is checked here, with its blank before the colon.
TEST(Texts, HeightHeadingCaptionInBothLanguages)
{
    const lang::Text_Row *caption = nullptr;
    for (const lang::Text_Row &row : lang::Texts()) {
        if (row.target == controls::Control_Id::Height_Heading && row.kind == lang::Target_Kind::Caption)
            caption = &row;
    }
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(lang::Text_In(*caption, lang::Language::English), "Height :");
    EXPECT_EQ(lang::Text_In(*caption, lang::Language::French), "Hauteur :");
}

TEST(Texts, EveryTextIsWholeUtf8InBothLanguages)
{
    std::vector<std::string_view> texts;
    for (lang::Language language : {lang::Language::English, lang::Language::French}) {
        for (const lang::Text_Row &row : lang::Texts())
            texts.push_back(lang::Text_In(row, language));
        for (const lang::Message_Row &row : lang::Messages())
            texts.push_back(lang::Message_In(row.message, language));
    }
    std::vector<int> errors = {EPERM, ENOENT, EIO, EACCES, EEXIST, EISDIR, ENOSPC, EROFS, ENAMETOOLONG};
#ifdef EDQUOT // not on Windows
    errors.push_back(EDQUOT);
#endif
    for (int error : errors)
        texts.push_back(lang::System_Error_In(error, lang::Language::French));
    ASSERT_FALSE(texts.empty());
    for (std::string_view text : texts) {
        EXPECT_FALSE(text.empty());
        EXPECT_TRUE(Is_Utf8(text)) << text;
    }
    // The accented texts are stored as UTF-8 ("é" is C3 A9).
    EXPECT_NE(lang::Message_In(lang::Message::Name_Taken, lang::Language::French).find("\xC3\xA9"),
              std::string_view::npos);
}

// The window fills a message's placeholders in, in either language: each
// language holds the same ones, so no name or reason is lost in one of them.
TEST(Texts, MessagesHoldTheSamePlaceholdersInBothLanguages)
{
    const auto placeholders = [](std::string_view text) {
        std::multiset<std::string> found;
        for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
            if (at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9')
                found.insert(std::string(text.substr(at, 2)));
        }
        return found;
    };
    for (const lang::Message_Row &row : lang::Messages())
        EXPECT_EQ(placeholders(row.english), placeholders(row.french)) << row.english;
    EXPECT_EQ(placeholders(lang::Message_In(lang::Message::Name_Blocked, lang::Language::English)).size(), 2u);
}

// An English window, and an error without a French text, say the system's
// own text.
TEST(Texts, SystemErrorsHaveFrenchTextsOnly)
{
    EXPECT_EQ(lang::System_Error_In(ENOSPC, lang::Language::French),
              "Aucun espace disponible sur le p\xC3\xA9riph\xC3\xA9rique");
    EXPECT_TRUE(lang::System_Error_In(ENOSPC, lang::Language::English).empty());
    EXPECT_TRUE(lang::System_Error_In(EPIPE, lang::Language::French).empty());
    EXPECT_TRUE(lang::System_Error_In(0, lang::Language::French).empty());
}

TEST(Texts, TheCodesAreEnAndFr)
{
    EXPECT_EQ(lang::Code_Of(lang::Language::English), "EN");
    EXPECT_EQ(lang::Code_Of(lang::Language::French), "FR");
}

} // namespace
