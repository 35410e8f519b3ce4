#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "archives/entry_name.h"

namespace {

// The code points of a UTF-8 text (valid, as checked first).
std::u32string Code_Points(const std::string &text)
{
    std::u32string points;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t i = 1; i < length; ++i)
            point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        points += point;
        at += length;
    }
    return points;
}

// The table typed by hand: every upper byte is one character of its own,
// none of them ASCII, and a few landmarks sit where DOS put them.
TEST(Code_Page_437, EveryUpperByteIsACharacterOfItsOwn)
{
    std::string upper;
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        upper += static_cast<char>(byte);
    const std::string text = archives::Cp437_To_Utf8(upper);
    ASSERT_TRUE(archives::Is_Utf8(text));
    const std::u32string points = Code_Points(text);
    ASSERT_EQ(points.size(), 128u);
    EXPECT_EQ(std::set<char32_t>(points.begin(), points.end()).size(), 128u);
    for (const char32_t point : points)
        EXPECT_GE(point, 0xA0u);
    EXPECT_EQ(points[0x80 - 0x80], U'\u00C7');
    EXPECT_EQ(points[0x9E - 0x80], U'\u20A7');
    EXPECT_EQ(points[0xB0 - 0x80], U'\u2591');
    EXPECT_EQ(points[0xDB - 0x80], U'\u2588');
    EXPECT_EQ(points[0xE0 - 0x80], U'\u03B1');
    EXPECT_EQ(points[0xFE - 0x80], U'\u25A0');
    EXPECT_EQ(archives::Cp437_To_Utf8("Skin1.bmp"), "Skin1.bmp");
}

TEST(Utf8_Check, RefusesWhatIsNoCharacter)
{
    for (const char *bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC3", "\x80", "\xFF"})
        EXPECT_FALSE(archives::Is_Utf8(bad)) << bad;
    for (const char *good : {"", "a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x8E\xA8", "\xF4\x8F\xBF\xBF"})
        EXPECT_TRUE(archives::Is_Utf8(good)) << good;
}

} // namespace
