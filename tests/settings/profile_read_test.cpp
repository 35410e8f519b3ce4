/*
 * Checks how one value is looked up in an INI file: each test puts exact bytes into a scratch
 * file, or names a path that cannot be read, and compares what Read_Profile_String returns. A
 * table of small files covers names, sections, line ends, quotes and stray bytes. A second suite
 * reads values far longer than one read buffer, and a last test covers paths that yield no file.
 * The default passed in is the only sign of a missing value, so it is chosen to stand out where
 * that matters.
 */
#include <string>

#include <gtest/gtest.h>

#include "settings/profile.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

using test_support::Scratch_Dir;

using settings::Read_Profile_String;

namespace {

using namespace std::string_literals;

struct Read_Case {
    // Also becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char *name;
    // A std::string with its own length, so a case can hold NUL bytes; those cases need the s
    // suffix, since a plain literal would end at the first NUL.
    std::string file;
    std::string section;
    std::string key;
    std::string expected;
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const Read_Case &c, std::ostream *out)
{
    *out << c.name;
}

class Read_Profile : public testing::TestWithParam<Read_Case>
{
};

TEST_P(Read_Profile, FindsTheValue)
{
    const Read_Case &c = GetParam();
    Scratch_Dir dir;
    const std::string path = dir.Write("t.ini", c.file);
    // No case's file contains this default, so a key that is there but empty, which gives "", is
    // told apart from one that is not found.
    EXPECT_EQ(Read_Profile_String(path, c.section, c.key, "<default>"), c.expected);
}

// The first match decides: once the first [Skins] ends, a second one is not searched, even for a
// key the first lacks. Blanks are trimmed before quotes, and only one enclosing pair goes, so
// blanks inside the quotes survive: a tab, " a " in quotes and a blank give " a " with its two
// blanks. A quote without its partner stays part of the value.
INSTANTIATE_TEST_SUITE_P(
    Cases, Read_Profile,
    testing::Values(
        Read_Case{"names_ignore_case", "[sKiNs]\nrEpErToIrE=x\n", "Skins", "Repertoire", "x"},
        Read_Case{"blanks_around_names_and_values", " \t[ Skins ]\t\n \tRepertoire \t=\t /a b \t\n", "Skins",
                  "Repertoire", "/a b"},
        Read_Case{"blanks_around_asked_names", "[Skins]\nA=1\n", " Skins\t", " A ", "1"},
        Read_Case{"first_key_wins", "[Skins]\nA=1\na=2\n", "Skins", "A", "1"},
        Read_Case{"first_section_wins", "[Skins]\nA=1\n[SKINS]\nA=2\n", "Skins", "A", "1"},
        Read_Case{"later_duplicate_section_not_searched", "[Skins]\nA=1\n[Skins]\nB=2\n", "Skins", "B", "<default>"},
        Read_Case{"key_in_other_section", "[Other]\nA=1\n[Skins]\nB=2\n", "Skins", "A", "<default>"},
        Read_Case{"key_before_any_section", "A=1\n[Skins]\nB=2\n", "Skins", "A", "<default>"},
        Read_Case{"missing_section", "[Other]\nA=1\n", "Skins", "A", "<default>"},
        Read_Case{"missing_key", "[Skins]\nB=1\n", "Skins", "A", "<default>"},
        Read_Case{"empty_value_is_not_missing", "[Skins]\nA=\n", "Skins", "A", ""},
        Read_Case{"equals_sign_inside_value", "[Skins]\nA=b=c\n", "Skins", "A", "b=c"},
        Read_Case{"crlf_lines", "[Skins]\r\nA=1\r\nB=2\r\n", "Skins", "A", "1"},
        Read_Case{"lone_cr_lines", "[Skins]\rA=1\rB=2\r", "Skins", "B", "2"},
        Read_Case{"mixed_line_ends", "[Other]\r\nX=0\r[Skins]\nA=1\r\n", "Skins", "A", "1"},
        Read_Case{"no_final_line_end", "[Skins]\nA=1", "Skins", "A", "1"},
        Read_Case{"byte_order_mark", "\xEF\xBB\xBF[Skins]\nA=1\n", "Skins", "A", "1"},
        Read_Case{"header_without_bracket", "[Skins\nA=1\n", "Skins", "A", "1"},
        Read_Case{"text_after_header", "[Skins] ; main\nA=1\n", "Skins", "A", "1"},
        Read_Case{"binary_garbage_around", "\0\xff\x80[junk\n\x01\x02=\x03\n[Skins]\nA=v\xc3\xa9\n\xfe\0"s, "Skins",
                  "A", "v\xc3\xa9"},
        Read_Case{"nul_inside_value_kept", "[Skins]\nA=v\0w\n"s, "Skins", "A", "v\0w"s},
        Read_Case{"enclosing_quotes_dropped", "[Skins]\nA=\"/My Skins\"\n", "Skins", "A", "/My Skins"},
        Read_Case{"blanks_outside_quotes_dropped", "[Skins]\nA = \t\" a \" \n", "Skins", "A", " a "},
        Read_Case{"one_pair_of_quotes_dropped", "[Skins]\nA=\"\"a\"\"\n", "Skins", "A", "\"a\""},
        Read_Case{"empty_quotes", "[Skins]\nA=\"\"\n", "Skins", "A", ""},
        Read_Case{"lone_quote_kept", "[Skins]\nA=\"\n", "Skins", "A", "\""},
        Read_Case{"unbalanced_quotes_kept", "[Skins]\nA=\"a\nB=a\"\n", "Skins", "A", "\"a"},
        Read_Case{"inner_quotes_kept", "[Skins]\nA=a \"b\" c\n", "Skins", "A", "a \"b\" c"},
        Read_Case{"empty_file", "", "Skins", "A", "<default>"}),
    [](const testing::TestParamInfo<Read_Case> &info) { return std::string(info.param.name); });

// Long values come back whole, also across the reader's 64 KiB buffer: with the
// value starting at byte 11, lengths 64 KiB - 12 and - 11 put the CR LF across and
// just after the buffer's edge.
class Read_Long_Value : public testing::TestWithParam<std::size_t>
{
};

TEST_P(Read_Long_Value, ComesBackWhole)
{
    std::string value(GetParam(), 'x');
    // Puts a changing letter at every 97th byte, 'a' at 0 and 't' at 97 (97 % 26 = 19), so that a
    // lost, repeated or shifted block shows up, not just a wrong length.
    for (std::size_t i = 0; i < value.size(); i += 97)
        value[i] = static_cast<char>('a' + i % 26);
    Scratch_Dir dir;
    const std::string path = dir.Write("t.ini", "[Skins]\r\nA=" + value + "\r\nB=after\r\n");
    EXPECT_EQ(Read_Profile_String(path, "Skins", "A", ""), value);
    // The next key is found only if the reader picks up the line structure again right behind the
    // long value.
    EXPECT_EQ(Read_Profile_String(path, "Skins", "B", ""), "after");
}

// With 64 KiB - 12 the value ends at byte 65534, CR is byte 65535, the last of the buffer, and LF
// opens the next one. One byte more moves CR to 65536, so the pair starts the second buffer.
INSTANTIATE_TEST_SUITE_P(Lengths, Read_Long_Value,
                         testing::Values(255, 1000, 64 * 1024 - 12, 64 * 1024 - 11, 200 * 1024, 5 * 1024 * 1024));

TEST(Read_Profile_Unreadable, GivesTheDefault)
{
    Scratch_Dir dir;
    EXPECT_EQ(Read_Profile_String(dir.Path("missing.ini"), "Skins", "A", "d"), "d");
    // This path is the folder itself, which exists but has no text to read.
    EXPECT_EQ(Read_Profile_String(dir.Path(), "Skins", "A", "d"), "d");
    EXPECT_EQ(Read_Profile_String(dir.Path("missing/t.ini"), "Skins", "A", "d"), "d");
    EXPECT_EQ(Read_Profile_String("", "Skins", "A", "d"), "d");
}

} // namespace
