#include <algorithm>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "skins/skin_name.h"

namespace {

using namespace std::string_literals;

// A candidate new name and whether each system's rule takes it.
struct Name_Case {
    std::string name;
    bool posix;
    bool windows;
};

void PrintTo(const Name_Case &c, std::ostream *out)
{
    *out << '"';
    for (const char ch : c.name) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte >= 0x7F)
            *out << "\\x" << std::hex << static_cast<int>(byte) << std::dec;
        else
            *out << ch;
    }
    *out << '"';
}

class Skin_Name_Rules : public testing::TestWithParam<Name_Case> {};

TEST_P(Skin_Name_Rules, TakeOnlyNamesThatStayInTheirDirectory)
{
    EXPECT_EQ(skins::Is_Posix_Skin_Name(GetParam().name), GetParam().posix);
    EXPECT_EQ(skins::Is_Windows_Skin_Name(GetParam().name), GetParam().windows);
}

INSTANTIATE_TEST_SUITE_P(
    Plain, Skin_Name_Rules,
    testing::Values(Name_Case{"Classic", true, true}, Name_Case{"", true, true},
                    Name_Case{" spaced ", true, true}, Name_Case{"..", true, true}, Name_Case{".", true, true},
                    Name_Case{"Retro2.0_", true, true}, Name_Case{"trailing.", true, true},
                    Name_Case{"\xc3\x89t\xc3\xa9", true, true},                 // "Été"
                    Name_Case{"\xf0\x9f\x8e\xa8", true, true},                  // a four-byte character
                    Name_Case{"del\x7f", true, true}));

INSTANTIATE_TEST_SUITE_P(
    Separators, Skin_Name_Rules,
    testing::Values(Name_Case{"a/b", false, false}, Name_Case{"/", false, false}, Name_Case{"../x", false, false},
                    Name_Case{"/abs", false, false}, Name_Case{"x/", false, false},
                    Name_Case{"a\0b"s, false, false}, Name_Case{"back\\slash", true, false},
                    Name_Case{"..\\up", true, false}, Name_Case{"C:", true, false},
                    Name_Case{"C:x", true, false}, Name_Case{"a:stream", true, false}));

INSTANTIATE_TEST_SUITE_P(
    CharactersWindowsRefuses, Skin_Name_Rules,
    testing::Values(Name_Case{"wild*", true, false}, Name_Case{"what?", true, false}, Name_Case{"<", true, false},
                    Name_Case{">", true, false}, Name_Case{"pipe|", true, false}, Name_Case{"\"q\"", true, false},
                    Name_Case{"tab\t", true, false}, Name_Case{"\x01", true, false},
                    Name_Case{"line\nfeed", true, false}, Name_Case{"\x1f", true, false}));

// Names that Windows cannot carry: it names files in UTF-16.
INSTANTIATE_TEST_SUITE_P(
    NotUtf8, Skin_Name_Rules,
    testing::Values(Name_Case{"Zo\xe9", true, false},           // Latin-1
                    Name_Case{"\xc0\xaf", true, false},         // "/" in two bytes
                    Name_Case{"\xe0\x80\xaf", true, false},     // "/" in three bytes
                    Name_Case{"\xed\xa0\x80", true, false},     // a surrogate half
                    Name_Case{"\xf4\x90\x80\x80", true, false}, // past U+10FFFF
                    Name_Case{"\xe2\x82", true, false},         // cut short
                    Name_Case{"\x80", true, false}, Name_Case{"\xf8\x88\x80\x80\x80", true, false},
                    Name_Case{"\xef\xbf\xbf", true, true}, Name_Case{"\xf4\x8f\xbf\xbf", true, true}));

// The five files are <name>1.bmp, <name>2.bmp, <name>3.bmp, <name>.ini and
// <name>.msk: a name is refused when one of them is a device name.
INSTANTIATE_TEST_SUITE_P(
    DeviceNames, Skin_Name_Rules,
    testing::Values(Name_Case{"CON", true, false}, Name_Case{"con", true, false}, Name_Case{"Nul", true, false},
                    Name_Case{"PRN", true, false}, Name_Case{"aux", true, false},
                    Name_Case{"COM", true, false},  // COM1.bmp
                    Name_Case{"lpt", true, false},  // lpt1.bmp
                    Name_Case{"COM0", true, false}, Name_Case{"COM1", true, false}, Name_Case{"Lpt9", true, false},
                    Name_Case{"COM\xc2\xb9", true, false}, Name_Case{"LPT\xc2\xb3", true, false},
                    Name_Case{"CON.x", true, false}, Name_Case{"nul.tar", true, false},
                    Name_Case{"CON ", true, false}, Name_Case{"Con  .x", true, false}));

INSTANTIATE_TEST_SUITE_P(
    NearDeviceNames, Skin_Name_Rules,
    testing::Values(Name_Case{"CON1", true, true}, Name_Case{"CONSOLE", true, true}, Name_Case{"NULL", true, true},
                    Name_Case{"COM10", true, true}, Name_Case{"COMa", true, true}, Name_Case{"COM.x", true, true},
                    Name_Case{"LPT 1", true, true}, Name_Case{"x.CON", true, true}, Name_Case{" CON", true, true},
                    Name_Case{"COM\xc2\xb4", true, true}));

TEST(Is_Skin_Name, FollowsThisSystemsRule)
{
    EXPECT_FALSE(skins::Is_Skin_Name("a/b"));
    EXPECT_TRUE(skins::Is_Skin_Name("\xc3\x89t\xc3\xa9"));
}

// The words of each system's rule, as the window and quarvel-mix say them.
TEST(Rule_Words, SayEachSystemsRule)
{
    EXPECT_EQ(skins::Posix_Rule_Words().refused_characters, "\"/\"");
    EXPECT_EQ(skins::Posix_Rule_Words().rule, "a skin name holds no '/'");
    EXPECT_EQ(skins::Windows_Rule_Words().refused_characters, "\\ / : * ? \" < > |");
    EXPECT_EQ(skins::Windows_Rule_Words().rule,
              "a skin name is UTF-8 text without \\ / : * ? \" < > | or control characters, and none of its files "
              "may be a name Windows keeps for a device (CON, PRN, AUX, NUL, COM1, LPT1...)");
}

// Every character the words name is one the rule refuses, alone or in a name.
TEST(Rule_Words, NameOnlyCharactersTheRuleRefuses)
{
    const struct {
        skins::Name_Rule_Words words;
        bool (*rule)(const std::string &);
    } systems[] = {{skins::Posix_Rule_Words(), skins::Is_Posix_Skin_Name},
                   {skins::Windows_Rule_Words(), skins::Is_Windows_Skin_Name},
                   {skins::Skin_Name_Rule_Words(), skins::Is_Skin_Name}};
    for (const auto &system : systems) {
        std::string named = system.words.refused_characters;
        if (named.size() > 2 && named.front() == '"' && named.back() == '"')
            named = named.substr(1, named.size() - 2); // one character, quoted
        named.erase(std::remove(named.begin(), named.end(), ' '), named.end());
        EXPECT_FALSE(named.empty()) << system.words.rule;
        for (const char c : named) {
            EXPECT_FALSE(system.rule(std::string(1, c))) << c;
            EXPECT_FALSE(system.rule("My" + std::string(1, c) + "Skin")) << c;
        }
    }
}

// The words the program shows are those of the rule it follows: every
// separator or wildcard this system refuses in a name is named.
TEST(Rule_Words, ThisSystemsWordsNameWhatThisSystemRefuses)
{
    const std::string named = skins::Skin_Name_Rule_Words().refused_characters;
    for (const char c : std::string("\\/:*?\"<>|")) {
        if (!skins::Is_Skin_Name("My" + std::string(1, c) + "Skin")) {
            EXPECT_NE(named.find(c), std::string::npos) << c;
        }
    }
}

struct Trim_Case {
    std::string typed;
    std::string trimmed;
};

void PrintTo(const Trim_Case &c, std::ostream *out)
{
    *out << '"' << c.typed << '"';
}

class Trim_Spaces : public testing::TestWithParam<Trim_Case> {};

// Only spaces go, at both ends; tabs, line ends and NUL bytes are bytes of
// the name like any other.
TEST_P(Trim_Spaces, TakesOnlySpacesFromBothEnds)
{
    EXPECT_EQ(skins::Trim_Spaces(GetParam().typed), GetParam().trimmed);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, Trim_Spaces,
    testing::Values(Trim_Case{"Classic", "Classic"}, Trim_Case{"  Classic  ", "Classic"},
                    Trim_Case{" My Skin ", "My Skin"}, Trim_Case{"   ", ""}, Trim_Case{"", ""},
                    Trim_Case{"\tTab\t", "\tTab\t"}, Trim_Case{" line\n ", "line\n"},
                    Trim_Case{" \xc2\xa0nbsp ", "\xc2\xa0nbsp"}, Trim_Case{std::string(" a\0b ", 5), std::string("a\0b", 3)}));

} // namespace
