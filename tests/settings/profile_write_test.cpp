/*
 * Checks that storing one key in an INI file changes that key's line and nothing else. Most tests
 * write a starting file, call Write_Profile_String and compare the bytes of the result; the long
 * values are read back through Read_Profile_String instead. The remaining tests cover input that
 * must be refused and paths that cannot hold a file, where the call returns false and what was on
 * disk has to stay. Several tests also list the folder, since a successful or refused write may
 * leave no extra file behind.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "settings/profile.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

using test_support::Read_File;
using test_support::Scratch_Dir;

using settings::Read_Profile_String;
using settings::Write_Profile_String;

namespace {

using namespace std::string_literals;

// One write into section "Skins": before and after are the whole file, byte for byte, and
// std::string lets them contain NUL bytes.
struct Write_Case {
    const char *name;
    std::string before;
    std::string key;
    std::string value;
    std::string after;
};

// Lines as the layer ends them in a file that has no line end of its own.
std::string Made_Anew(std::initializer_list<const char *> lines)
{
    std::string text;
    for (const char *line : lines)
        text += line + std::string(test_support::New_Line);
    return text;
}

// Makes GoogleTest show a failing case by its name rather than as the bytes of the struct.
void PrintTo(const Write_Case &c, std::ostream *out)
{
    *out << c.name;
}

class Write_Profile : public testing::TestWithParam<Write_Case>
{
};

// The whole file is compared: only the key's line may change or appear.
TEST_P(Write_Profile, ChangesOnlyTheKeyLine)
{
    const Write_Case &c = GetParam();
    Scratch_Dir dir;
    const std::string path = dir.Write("t.ini", c.before);
    // Stops here if the write fails, as comparing the file would then only add noise.
    ASSERT_TRUE(Write_Profile_String(path, "Skins", c.key, c.value));
    EXPECT_EQ(Read_File(path), c.after);
    EXPECT_EQ(dir.Names(), std::set<std::string>{"t.ini"}) << "temporary file left behind";
}

// A replaced line is written afresh with the caller's spelling and no blanks around the equals
// sign, but keeps its own line end or lack of one. A new key goes behind the section's last
// non-blank line and takes the first line end found in the file. The lone CR cases show an
// exception: in "[Skins]\rA=1\n\n" the new line comes right before an LF, and a CR there would
// join it into one CR LF and swallow the blank line, so CR LF is written and the LF stays a line
// of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, Write_Profile,
    testing::Values(
        Write_Case{"replace_keeps_everything_else",
                   "; note\r\n[Other]\nRepertoire=1\n\n[Skins]\n  repertoire = old \nLangue=FR\n[Tail]\nZ=9",
                   "Repertoire", "/new",
                   "; note\r\n[Other]\nRepertoire=1\n\n[Skins]\nRepertoire=/new\nLangue=FR\n[Tail]\nZ=9"},
        Write_Case{"replace_last_line_without_end", "[Skins]\nLangue=FR", "Langue", "EN", "[Skins]\nLangue=EN"},
        Write_Case{"replace_in_other_case", "[SKINS]\r\nLANGUE=FR\r\n", "Langue", "EN", "[SKINS]\r\nLangue=EN\r\n"},
        Write_Case{"replace_first_of_duplicates", "[Skins]\nLangue=FR\nLangue=DE\n[skins]\nLangue=IT\n", "Langue",
                   "EN", "[Skins]\nLangue=EN\nLangue=DE\n[skins]\nLangue=IT\n"},
        Write_Case{"add_key_after_last_non_blank_line", "[Skins]\nA=1\n\n \t\n[Other]\nB=2\n", "Langue", "EN",
                   "[Skins]\nA=1\nLangue=EN\n\n \t\n[Other]\nB=2\n"},
        Write_Case{"add_key_to_first_of_duplicate_sections", "[Skins]\nA=1\n[Skins]\nLangue=IT\n", "Langue", "EN",
                   "[Skins]\nA=1\nLangue=EN\n[Skins]\nLangue=IT\n"},
        Write_Case{"add_key_at_end_without_line_end", "[Skins]\nA=1", "Langue", "EN", "[Skins]\nA=1\nLangue=EN\n"},
        Write_Case{"add_key_before_trailing_blanks", "[Skins]\r\nA=1\r\n\r\n  ", "Langue", "EN",
                   "[Skins]\r\nA=1\r\nLangue=EN\r\n\r\n  "},
        Write_Case{"add_key_under_last_header", "[Other]\r\nB=2\r\n[Skins]", "Langue", "EN",
                   "[Other]\r\nB=2\r\n[Skins]\r\nLangue=EN\r\n"},
        Write_Case{"add_key_with_lone_cr", "[Skins]\rA=1\r", "Langue", "EN", "[Skins]\rA=1\rLangue=EN\r"},
        Write_Case{"add_key_with_lone_cr_keeps_following_lf_blank_line", "[Skins]\rA=1\n\n[Other]\n", "Langue", "EN",
                   "[Skins]\rA=1\nLangue=EN\r\n\n[Other]\n"},
        Write_Case{"add_key_with_lone_cr_keeps_trailing_lf_blank_line", "[Skins]\rA=1\n\n", "Langue", "EN",
                   "[Skins]\rA=1\nLangue=EN\r\n\n"},
        Write_Case{"add_section_crlf", "[Other]\r\nB=2\r\n", "Langue", "EN",
                   "[Other]\r\nB=2\r\n[Skins]\r\nLangue=EN\r\n"},
        Write_Case{"add_section_without_final_line_end", "[Other]\nB=2", "Langue", "EN",
                   "[Other]\nB=2\n[Skins]\nLangue=EN\n"},
        Write_Case{"add_section_to_file_without_line_ends", "; note", "Langue", "EN",
                   Made_Anew({"; note", "[Skins]", "Langue=EN"})},
        Write_Case{"add_section_to_empty_file", "", "Langue", "EN", Made_Anew({"[Skins]", "Langue=EN"})},
        Write_Case{"add_section_after_lone_byte_order_mark", "\xEF\xBB\xBF", "Langue", "EN",
                   "\xEF\xBB\xBF" + Made_Anew({"[Skins]", "Langue=EN"})},
        Write_Case{"replace_after_byte_order_mark", "\xEF\xBB\xBF[Skins]\nLangue=FR\n", "Langue", "EN",
                   "\xEF\xBB\xBF[Skins]\nLangue=EN\n"},
        Write_Case{"binary_bytes_kept", "\0\xff\x80\n[Skins]\nLangue=FR\n\xfe\0"s, "Langue", "EN",
                   "\0\xff\x80\n[Skins]\nLangue=EN\n\xfe\0"s},
        Write_Case{"utf8_value_unchanged", "[Skins]\n", "Repertoire", "/home/zo\xc3\xa9/Skins",
                   "[Skins]\nRepertoire=/home/zo\xc3\xa9/Skins\n"},
        Write_Case{"empty_value", "[Skins]\nLangue=FR\n", "Langue", "", "[Skins]\nLangue=\n"}),
    [](const testing::TestParamInfo<Write_Case> &info) { return std::string(info.param.name); });

TEST(Write_Profile_File, SecondWriteKeepsTheFirst)
{
    Scratch_Dir dir;
    const std::string path = dir.Path("t.ini");
    // There is no file yet, so this first write has to create it, section header included.
    ASSERT_TRUE(Write_Profile_String(path, "Skins", "Repertoire", "/a"));
    ASSERT_TRUE(Write_Profile_String(path, "Skins", "Langue", "EN"));
    ASSERT_TRUE(Write_Profile_String(path, "Skins", "Repertoire", "/b"));
    // The third write replaces its line where it stands, so Repertoire stays ahead of Langue
    // instead of moving to the end.
    EXPECT_EQ(Read_File(path), Made_Anew({"[Skins]", "Repertoire=/b", "Langue=EN"}));
}

// The file's own line end is the first one in it, even when it lies across the
// reader's 64 KiB buffer edge.
TEST(Write_Profile_File, LineEndAcrossReadBufferEdge)
{
    Scratch_Dir dir;
    // One semicolon and 65534 letters make 65535 bytes, so CR is the last byte of the first 64 KiB
    // and LF the first byte of the next.
    const std::string comment = ";" + std::string(64 * 1024 - 2, 'c');
    const std::string before = comment + "\r\n[Skins]\r\nA=1\r\n";
    const std::string path = dir.Write("t.ini", before);
    ASSERT_TRUE(Write_Profile_String(path, "Skins", "Langue", "EN"));
    // If the CR were judged without looking into the next buffer, it would pass for a lone CR and
    // the added line would not end in CR LF.
    EXPECT_EQ(Read_File(path), before + "Langue=EN\r\n");
}

class Write_Long_Value : public testing::TestWithParam<std::size_t>
{
};

TEST_P(Write_Long_Value, RoundTripsWhole)
{
    Scratch_Dir dir;
    // The old value is short and another key follows it, so the write has to make the file grow
    // and still carry over what comes behind the replaced line.
    const std::string path = dir.Write("t.ini", "[Skins]\nRepertoire=old\nLangue=FR\n");
    const std::string value = "/" + std::string(GetParam(), 'd');
    ASSERT_TRUE(Write_Profile_String(path, "Skins", "Repertoire", value));
    // Reading back with "" as the default means a lost key cannot pass for the stored value, which
    // is never empty.
    EXPECT_EQ(Read_Profile_String(path, "Skins", "Repertoire", ""), value);
    EXPECT_EQ(Read_Profile_String(path, "Skins", "Langue", ""), "FR");
}

// The first length fits well within one 64 KiB buffer; the second, 3 MiB, spans 48 of them.
INSTANTIATE_TEST_SUITE_P(Lengths, Write_Long_Value, testing::Values(300, 3 * 1024 * 1024));

// Names or values that cannot be stored as one line are refused; the file stays.
struct Refused_Case {
    // Names the rule the case breaks; section, key and value are otherwise acceptable, so the
    // refusal can be put down to that one fault.
    const char *name;
    std::string section;
    std::string key;
    std::string value;
};

void PrintTo(const Refused_Case &c, std::ostream *out)
{
    *out << c.name;
}

class Write_Profile_Refused : public testing::TestWithParam<Refused_Case>
{
};

TEST_P(Write_Profile_Refused, LeavesTheFileAlone)
{
    const Refused_Case &c = GetParam();
    Scratch_Dir dir;
    // The file already has the section and the key most cases ask for, so a write that was not
    // refused would show as a changed line.
    const std::string before = "[Skins]\nRepertoire=/old\nLangue=FR\n";
    const std::string path = dir.Write("t.ini", before);
    EXPECT_FALSE(Write_Profile_String(path, c.section, c.key, c.value));
    EXPECT_EQ(Read_File(path), before);
    // A refusal must not leave a half-made second file in the folder either.
    EXPECT_EQ(dir.Names(), std::set<std::string>{"t.ini"});
}

// Each of these would read back as something else if it were stored. The value "/a\n[Evil]" would
// open a new section, the key "Rep=ertoire" would become key "Rep" with a value starting at
// "ertoire", and "[Repertoire" would look like a header. The key " " is empty once its blanks are
// trimmed.
INSTANTIATE_TEST_SUITE_P(Cases, Write_Profile_Refused,
                         testing::Values(Refused_Case{"lf_in_value", "Skins", "Repertoire", "/a\n[Evil]"},
                                         Refused_Case{"cr_in_value", "Skins", "Repertoire", "/a\rb"},
                                         Refused_Case{"line_end_in_key", "Skins", "Rep\nertoire", "/a"},
                                         Refused_Case{"line_end_in_section", "Sk\r\nins", "Repertoire", "/a"},
                                         Refused_Case{"equals_in_key", "Skins", "Rep=ertoire", "/a"},
                                         Refused_Case{"bracket_starts_key", "Skins", "[Repertoire", "/a"},
                                         Refused_Case{"bracket_in_section", "Sk]ins", "Repertoire", "/a"},
                                         Refused_Case{"empty_key", "Skins", " ", "/a"}),
                         [](const testing::TestParamInfo<Refused_Case> &info) {
                             return std::string(info.param.name);
                         });

TEST(Write_Profile_Failure, PathThatCannotHoldAFile)
{
    Scratch_Dir dir;
    std::filesystem::create_directory(dir.Path("sub"));
    // The path is an existing folder, and the write must fail without putting a file in its place.
    EXPECT_FALSE(Write_Profile_String(dir.Path("sub"), "Skins", "Langue", "EN"));
    // A missing parent folder is not created; the write just fails.
    EXPECT_FALSE(Write_Profile_String(dir.Path("missing/t.ini"), "Skins", "Langue", "EN"));
    EXPECT_FALSE(Write_Profile_String("", "Skins", "Langue", "EN"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path("sub")));
    // Shows that nothing was written into the folder before the write gave up.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path("sub")));
}

} // namespace
