/*
 * Tries the settings file against exact texts: which directory and language come out of a given
 * file, and which bytes a write leaves behind. The read tests run a table of file texts, each put
 * into a scratch directory and read back whole. The write tests compare the complete file, so a
 * changed comment, line end or blank line fails them as surely as a wrong value. Write_Settings is
 * also held against two calls of Write_Profile_String on a copy of the same file, which ties the
 * one-pass write to the single-key one.
 */
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "files/path_spelling.h"
#include "settings/profile.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"
#include "settings/settings.h"

using test_support::New_Line;
using test_support::Read_File;
using test_support::Scratch_Dir;

using settings::Read_Profile_String;
using settings::Read_Settings;
using settings::Settings;
using settings::Settings_Path;
using settings::Write_Profile_String;
using settings::Write_Settings;

namespace {

using namespace std::string_literals;
constexpr lang::Language English = lang::Language::English, French = lang::Language::French;

// The path is the directory, one "/" and the file name, with no look at how the directory ends. An
// empty directory therefore gives a file in the root, not one in the working directory.
TEST(Settings_Path, AlwaysInsertsTheSeparator)
{
    EXPECT_EQ(Settings_Path("/opt/quarvel"), "/opt/quarvel/quarvel.ini");
    EXPECT_EQ(Settings_Path("/opt/quarvel/"), "/opt/quarvel//quarvel.ini");
    EXPECT_EQ(Settings_Path(""), "/quarvel.ini");
}

// No value means that the file could not be read. An empty file that opens is another matter: it
// gives the defaults, as the case "empty_file" shows.
TEST(Read_Settings, UnopenableFileGivesNothing)
{
    Scratch_Dir dir;
    std::filesystem::create_directory(dir.Path("quarvel.ini"));
    for (const std::string &path : {dir.Path("none.ini"), dir.Path("quarvel.ini")})
        EXPECT_EQ(Read_Settings(path), std::nullopt) << path;
}

// One file text and the settings it must give. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct Settings_Case {
    const char *name;
    // A std::string, not a char pointer, so that a case can hold a NUL byte with more text after
    // it.
    std::string file;
    std::string rep_skins;
    lang::Language language;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Settings_Case. Without it a failure would show the raw bytes of the struct.
void PrintTo(const Settings_Case &c, std::ostream *out)
{
    *out << c.name;
}

class Read_Settings_Values : public testing::TestWithParam<Settings_Case>
{
};

TEST_P(Read_Settings_Values, ReplaceTheDefaults)
{
    const Settings_Case &c = GetParam();
    Scratch_Dir dir;
    const std::string path = dir.Write("quarvel.ini", c.file);
    const std::optional<Settings> read = Read_Settings(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->directory, c.rep_skins);
    EXPECT_EQ(read->language, c.language);
}

// Without a Repertoire the directory is empty, and any language but exactly EN is French. Quotes
// go before spaces are trimmed: "\" /a b \"" loses its quotes, then its outer spaces, and leaves
// "/a b". The NUL case needs the s suffix, which keeps the bytes after \0 in the string; reading
// then cuts "/a \0junk" to "/a " and trims it to "/a".
INSTANTIATE_TEST_SUITE_P(
    Cases, Read_Settings_Values,
    testing::Values(
        Settings_Case{"both_keys", "[Skins]\r\nRepertoire=/home/me/Skins\r\nLangue=EN\r\n", "/home/me/Skins",
                      English},
        Settings_Case{"no_repertoire_empties_the_default", "[Skins]\nLangue=FR\n", "", French},
        Settings_Case{"no_section", "[Other]\nRepertoire=/x\n", "", French},
        Settings_Case{"empty_file", "", "", French},
        Settings_Case{"trimmed_inner_spaces_kept", "[Skins]\nRepertoire=   /my skins/a  b   \nLangue= EN \n",
                      "/my skins/a  b", English},
        Settings_Case{"only_exactly_en_is_english", "[Skins]\nLangue=en\n", "", French},
        Settings_Case{"unknown_language_is_french", "[Skins]\nLangue=Deutsch\n", "", French},
        Settings_Case{"quoted_by_hand", "[Skins]\nRepertoire=\"/home/me/My Skins\"\nLangue=\"EN\"\n",
                      "/home/me/My Skins", English},
        Settings_Case{"spaces_inside_quotes_trimmed", "[Skins]\nRepertoire=\" /a b \"\n", "/a b", French},
        Settings_Case{"only_spaces_trimmed_tabs_kept", "[Skins]\nRepertoire=\" \t/a\t \"\n", "\t/a\t", French},
        Settings_Case{"nul_ends_a_value", "[Skins]\nRepertoire=/a \0junk\nLangue=EN\0\n"s, "/a", English},
        Settings_Case{"long_directory_read_whole", "[Skins]\nRepertoire=/" + std::string(400, 'd') + "\n",
                      "/" + std::string(400, 'd'), French}),
    [](const testing::TestParamInfo<Settings_Case> &info) { return std::string(info.param.name); });

TEST(Write_Settings, RoundTripTrimmed)
{
    Scratch_Dir dir;
    const std::string path = Settings_Path(dir.Path());
    const std::string directory = "/home/zo\xc3\xa9/my skins/" + std::string(300, 's');
    ASSERT_TRUE(Write_Settings(path, {"  " + directory + " ", English}));
    // In a new file Repertoire comes before Langue. The outer spaces given to Write_Settings are
    // gone from the file itself, not merely dropped on reading.
    const std::string file = "[Skins]"s + New_Line + "Repertoire=" + files::Native_Spelling(directory) + New_Line
                           + "Langue=EN" + New_Line;
    EXPECT_EQ(Read_File(path), file);

    const std::optional<Settings> read = Read_Settings(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->directory, directory);
    EXPECT_EQ(read->language, English);

    // Closing again without a change rewrites the same file.
    ASSERT_TRUE(Write_Settings(path, *read));
    EXPECT_EQ(Read_File(path), file);
}

TEST(Write_Settings, OtherSectionsAndKeysSurvive)
{
    Scratch_Dir dir;
    const std::string path = dir.Write(
        "quarvel.ini", "; by hand\r\n[Window]\r\nLeft=10\r\n\r\n[Skins]\r\nExtra=1\r\nLangue=FR\r\n\r\n[Z]\r\nq=2");
    ASSERT_TRUE(Write_Settings(path, {"/s", English}));
    // Langue is changed where it stands. The missing Repertoire goes after the last key of its
    // section, before the blank line, with the file's own \r\n. The last line, "q=2", still has no
    // line end.
    EXPECT_EQ(Read_File(path),
              "; by hand\r\n[Window]\r\nLeft=10\r\n\r\n[Skins]\r\nExtra=1\r\nLangue=EN\r\nRepertoire="
                  + files::Native_Spelling("/s") + "\r\n\r\n[Z]\r\nq=2");
}

// A directory name may hold a line end; storing it raw would break the file, so
// that key keeps its old value while the other one is still written.
TEST(Write_Settings, DirectoryWithLineEndIsNotStored)
{
    Scratch_Dir dir;
    const std::string path = dir.Write("quarvel.ini", "[Skins]\nRepertoire=/old\nLangue=FR\n");
    // False does not mean that the file is untouched: Langue has gone from FR to EN although the
    // directory was refused.
    EXPECT_FALSE(Write_Settings(path, {"/new\n[Skins]", English}));
    EXPECT_EQ(Read_File(path), "[Skins]\nRepertoire=/old\nLangue=EN\n");
}

// Both keys go in one replacement of the file, which must come out as the
// two single-key writes "Repertoire" then "Langue" would leave it.
class Write_Settings_In_One_Pass : public testing::TestWithParam<std::string>
{
};

TEST_P(Write_Settings_In_One_Pass, EqualsTwoSingleKeyWrites)
{
    Scratch_Dir dir;
    const std::string one_pass = dir.Write("one.ini", GetParam());
    const std::string two_writes = dir.Write("two.ini", GetParam());

    ASSERT_TRUE(Write_Settings(one_pass, {"/new skins", English}));
    // Write_Profile_String is handed the native spelling because Write_Settings converts the
    // directory itself; without this the files would differ where the two spellings do.
    ASSERT_TRUE(Write_Profile_String(two_writes, "Skins", "Repertoire", files::Native_Spelling("/new skins")));
    ASSERT_TRUE(Write_Profile_String(two_writes, "Skins", "Langue", "EN"));

    EXPECT_EQ(Read_File(one_pass), Read_File(two_writes));
}

// These starts are awkward for finding the section or the place of a new key: no section, no final
// line end, a byte order mark alone, lone \r line ends, keys repeated in another case, two
// sections that differ only in case, and a header followed by a comment.
INSTANTIATE_TEST_SUITE_P(
    Files, Write_Settings_In_One_Pass,
    testing::Values("", "[Skins]", "[Skins]\n", "; only a comment", "\xEF\xBB\xBF",
                    "[Skins]\nLangue=FR\nRepertoire=/old\n", "[Skins]\nRepertoire=/old",
                    "[Skins]\r\nLangue=FR\r\n\r\n\r\n[Other]\r\nx=1", "[Skins]\rExtra=1\r\n\n[Other]\r",
                    "[Skins]\nRepertoire=a\nrepertoire=b\nLANGUE=c\n",
                    "[Other]\nRepertoire=/x\n[skins]\n  \t\nLangue=FR\n \n[Skins]\nRepertoire=/y\n",
                    "x=1\n[Skins] ; main\n\t\n"));

TEST(Write_Settings, FailsWhereNoFileCanBeWritten)
{
    Scratch_Dir dir;
    std::filesystem::create_directory(dir.Path("quarvel.ini"));
    EXPECT_FALSE(Write_Settings(dir.Path("quarvel.ini"), {"/s", English}));
    EXPECT_FALSE(Write_Settings(dir.Path("gone/quarvel.ini"), {"/s", English}));
    // The missing directory "gone" was not made on the way, and neither failed write left another
    // file behind.
    EXPECT_EQ(dir.Names(), std::set<std::string>{"quarvel.ini"});
}

} // namespace
