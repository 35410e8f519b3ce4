#include <algorithm>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "skins/skin_name.h"

namespace {

using namespace std::string_literals;

using skins::Name_Fault;
constexpr Name_Fault Name = Name_Fault::None, Refused = Name_Fault::Refused_Character,
                     Control = Name_Fault::Control_Character, Hidden = Name_Fault::Hidden;

// A candidate new name and what each system's rule says of it.
struct Name_Case {
    std::string name;
    Name_Fault posix;
    Name_Fault windows;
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

class Skin_Name_Rules : public testing::TestWithParam<Name_Case>
{
};

// Each system's rule, and this system's rule is its own column.
TEST_P(Skin_Name_Rules, TakeOnlyNamesThatStayInTheirDirectoryAndList)
{
    EXPECT_EQ(skins::Posix_Name_Fault(GetParam().name), GetParam().posix);
    EXPECT_EQ(skins::Windows_Name_Fault(GetParam().name), GetParam().windows);
#ifdef _WIN32
    const Name_Fault here = GetParam().windows;
#else
    const Name_Fault here = GetParam().posix;
#endif
    EXPECT_EQ(skins::Skin_Name_Fault(GetParam().name), here);
    EXPECT_EQ(skins::Is_Skin_Name(GetParam().name), here == Name);
}

INSTANTIATE_TEST_SUITE_P(Plain, Skin_Name_Rules,
                         testing::Values(Name_Case{"Classic", Name, Name}, Name_Case{"", Name, Name},
                                         Name_Case{" spaced ", Name, Name}, Name_Case{"Retro2.0_", Name, Name},
                                         Name_Case{"trailing.", Name, Name}, Name_Case{" .x", Name, Name},
                                         Name_Case{"\xc3\x89t\xc3\xa9", Name, Name}, // "Été"
                                         Name_Case{"\xf0\x9f\x8e\xa8", Name, Name},  // a four-byte character
                                         Name_Case{"\xc2\x85", Name, Name})); // U+0085, a control of Latin-1 only

// POSIX hides a file whose name begins with ".": the catalogue would never
// list the new skin. Windows hides files by an attribute.
INSTANTIATE_TEST_SUITE_P(Hidden, Skin_Name_Rules,
                         testing::Values(Name_Case{".", Hidden, Name}, Name_Case{"..", Hidden, Name},
                                         Name_Case{"...", Hidden, Name}, Name_Case{".Classic", Hidden, Name},
                                         Name_Case{"..\\up", Hidden, Refused}));

INSTANTIATE_TEST_SUITE_P(Separators, Skin_Name_Rules,
                         testing::Values(Name_Case{"a/b", Refused, Refused}, Name_Case{"/", Refused, Refused},
                                         Name_Case{"../x", Refused, Refused}, Name_Case{"./x", Refused, Refused},
                                         Name_Case{"/abs", Refused, Refused}, Name_Case{"x/", Refused, Refused},
                                         Name_Case{"back\\slash", Name, Refused}, Name_Case{"C:", Name, Refused},
                                         Name_Case{"C:x", Name, Refused}, Name_Case{"a:stream", Name, Refused}));

INSTANTIATE_TEST_SUITE_P(CharactersWindowsRefuses, Skin_Name_Rules,
                         testing::Values(Name_Case{"wild*", Name, Refused}, Name_Case{"what?", Name, Refused},
                                         Name_Case{"<", Name, Refused}, Name_Case{">", Name, Refused},
                                         Name_Case{"pipe|", Name, Refused}, Name_Case{"\"q\"", Name, Refused}));

// U+0000 to U+001F and U+007F, on every system; a refused character, where
// the name holds one too, is what the refusal names.
INSTANTIATE_TEST_SUITE_P(
    ControlCharacters, Skin_Name_Rules,
    testing::Values(Name_Case{"tab\t", Control, Control}, Name_Case{"\x01", Control, Control},
                    Name_Case{"line\nfeed", Control, Control}, Name_Case{"\r", Control, Control},
                    Name_Case{"\x1f", Control, Control}, Name_Case{"del\x7f", Control, Control},
                    Name_Case{"\x1b[31m", Control, Control}, Name_Case{"a\0b"s, Control, Control},
                    Name_Case{".\n", Control, Control}, Name_Case{"CON\t", Control, Control},
                    Name_Case{"a/\n", Refused, Refused}, Name_Case{"\t*", Control, Refused},
                    Name_Case{"Zo\xe9\t", Control, Refused}));

// Names that Windows cannot carry: it names files in UTF-16.
INSTANTIATE_TEST_SUITE_P(
    NotUtf8, Skin_Name_Rules,
    testing::Values(Name_Case{"Zo\xe9", Name, Refused},           // Latin-1
                    Name_Case{"\xc0\xaf", Name, Refused},         // "/" in two bytes
                    Name_Case{"\xe0\x80\xaf", Name, Refused},     // "/" in three bytes
                    Name_Case{"\xed\xa0\x80", Name, Refused},     // a surrogate half
                    Name_Case{"\xf4\x90\x80\x80", Name, Refused}, // past U+10FFFF
                    Name_Case{"\xe2\x82", Name, Refused},         // cut short
                    Name_Case{"\x80", Name, Refused}, Name_Case{"\xf8\x88\x80\x80\x80", Name, Refused},
                    Name_Case{"\xef\xbf\xbf", Name, Name}, Name_Case{"\xf4\x8f\xbf\xbf", Name, Name}));

// The five files are <name>1.bmp, <name>2.bmp, <name>3.bmp, <name>.ini and
// <name>.msk: a name is refused when one of them is a device name.
INSTANTIATE_TEST_SUITE_P(DeviceNames, Skin_Name_Rules,
                         testing::Values(Name_Case{"CON", Name, Refused}, Name_Case{"con", Name, Refused},
                                         Name_Case{"Nul", Name, Refused}, Name_Case{"PRN", Name, Refused},
                                         Name_Case{"aux", Name, Refused},
                                         Name_Case{"COM", Name, Refused}, // COM1.bmp
                                         Name_Case{"lpt", Name, Refused}, // lpt1.bmp
                                         Name_Case{"COM0", Name, Refused}, Name_Case{"COM1", Name, Refused},
                                         Name_Case{"Lpt9", Name, Refused}, Name_Case{"COM\xc2\xb9", Name, Refused},
                                         Name_Case{"LPT\xc2\xb3", Name, Refused}, Name_Case{"CON.x", Name, Refused},
                                         Name_Case{"nul.tar", Name, Refused}, Name_Case{"CON ", Name, Refused},
                                         Name_Case{"Con  .x", Name, Refused}));

INSTANTIATE_TEST_SUITE_P(NearDeviceNames, Skin_Name_Rules,
                         testing::Values(Name_Case{"CON1", Name, Name}, Name_Case{"CONSOLE", Name, Name},
                                         Name_Case{"NULL", Name, Name}, Name_Case{"COM10", Name, Name},
                                         Name_Case{"COMa", Name, Name}, Name_Case{"COM.x", Name, Name},
                                         Name_Case{"LPT 1", Name, Name}, Name_Case{"x.CON", Name, Name},
                                         Name_Case{" CON", Name, Name}, Name_Case{"COM\xc2\xb4", Name, Name}));

// The control character a refusal names: the first, by its code point.
TEST(Control_Character_In, NamesTheFirstByItsCode)
{
    EXPECT_EQ(skins::Control_Character_In("line\nfeed"), "U+000A");
    EXPECT_EQ(skins::Control_Character_In("tab\t\n"), "U+0009");
    EXPECT_EQ(skins::Control_Character_In("a\0b"s), "U+0000");
    EXPECT_EQ(skins::Control_Character_In("\x1f"), "U+001F");
    EXPECT_EQ(skins::Control_Character_In("del\x7f"), "U+007F");
    EXPECT_EQ(skins::Control_Character_In("\xc3\x89t\xc3\xa9"), "");
    EXPECT_EQ(skins::Control_Character_In(""), "");
}

// The words of each system's rule, as the window and quarvel-mix say them.
TEST(Rule_Words, SayEachSystemsRule)
{
    EXPECT_EQ(skins::Posix_Rule_Words().refused_characters, "\"/\"");
    EXPECT_EQ(skins::Posix_Rule_Words().rule, "a skin name holds no '/'");
    EXPECT_EQ(skins::Windows_Rule_Words().refused_characters, "\\ / : * ? \" < > |");
    EXPECT_EQ(skins::Windows_Rule_Words().rule,
              "a skin name is UTF-8 text without \\ / : * ? \" < > |, and none of its files may be a name Windows "
              "keeps for a device (CON, PRN, AUX, NUL, COM1, LPT1...)");
}

// Every character the words name is one the rule refuses, alone or in a name.
TEST(Rule_Words, NameOnlyCharactersTheRuleRefuses)
{
    const struct {
        skins::Name_Rule_Words words;
        bool (*rule)(const std::string &);
    } systems[] = {
        {skins::Posix_Rule_Words(), [](const std::string &n) { return skins::Posix_Name_Fault(n) == Name; }},
        {skins::Windows_Rule_Words(), [](const std::string &n) { return skins::Windows_Name_Fault(n) == Name; }},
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

class Trim_Spaces : public testing::TestWithParam<Trim_Case>
{
};

// Only spaces go, at both ends; tabs, line ends and NUL bytes are bytes of
// the name like any other.
TEST_P(Trim_Spaces, TakesOnlySpacesFromBothEnds)
{
    EXPECT_EQ(skins::Trim_Spaces(GetParam().typed), GetParam().trimmed);
}

INSTANTIATE_TEST_SUITE_P(Typed, Trim_Spaces,
                         testing::Values(Trim_Case{"Classic", "Classic"}, Trim_Case{"  Classic  ", "Classic"},
                                         Trim_Case{" My Skin ", "My Skin"}, Trim_Case{"   ", ""}, Trim_Case{"", ""},
                                         Trim_Case{"\tTab\t", "\tTab\t"}, Trim_Case{" line\n ", "line\n"},
                                         Trim_Case{" \xc2\xa0nbsp ", "\xc2\xa0nbsp"},
                                         Trim_Case{std::string(" a\0b ", 5), std::string("a\0b", 3)}));

} // namespace
