// The session on names that only POSIX file systems hold: names are bytes
// there, and need not be UTF-8; Windows names are UTF-16, never other bytes.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "session/mixing_session.h"
#include "session/skin_names.h"
#include "support/test_files.h"

#include "session_fixture.h"

using test_support::Read_File;

namespace {

using session::Side;
using session_suites::Session;

TEST_F(Session, NamesKeepTheirBytesWhetherOrNotTheyAreUtf8)
{
    const std::string latin1 = "Caf\xE9";
    List({latin1, "Plain"});
    mixing.Select(Side::Top, 0);
    mixing.Select(Side::Bottom, 1);
    ASSERT_EQ(mixing.Catalogue(), (std::vector<std::string>{latin1, "Plain"}));
    EXPECT_EQ(mixing.Name(Side::Top), latin1);
    EXPECT_EQ(recorder.events.back(), "preview " + latin1 + "1.bmp Plain2.bmp");

    ASSERT_TRUE(mixing.Save("Mixed").Done());
    EXPECT_EQ(Read_File(dir.Path("Mixed1.bmp")), "top picture");

    ASSERT_TRUE(mixing.Save(latin1 + "2").Done());
    EXPECT_TRUE(std::filesystem::exists(dir.Path(latin1 + "21.bmp")));
    EXPECT_EQ(mixing.Name(Side::Top), latin1 + "2");
}

// A new name that no list would show is refused, with what of it the rule
// refuses; skins already there under such names list and mix as before.
TEST_F(Session, NoNewSkinTakesANameNoListShowsButSuchSkinsStillWork)
{
    const std::string two_lines = "Two\nLines";
    List({"Plain", two_lines});
    ASSERT_TRUE(test_support::Write_Skin_Files(dir.Path(), test_support::Skin_Files{".Hidden"}));
    mixing.Reload_Catalogue();
    ASSERT_EQ(mixing.Catalogue(), (std::vector<std::string>{"Plain", two_lines}));

    for (const std::string &name : {std::string(".Hidden"), std::string(".."), two_lines, std::string("  .New  ")}) {
        const session::Save_Result refused = mixing.Save(name);
        ASSERT_TRUE(refused.refusal) << name;
        EXPECT_EQ(refused.refusal->reason, session::Save_Refusal::Reason::Not_A_Skin_Name);
    }
    EXPECT_EQ(mixing.Save("..").refusal->name_fault, session::Name_Fault::Hidden);
    EXPECT_EQ(session::Refused_In_Name(".."), "\".\"");
    EXPECT_EQ(mixing.Save(two_lines).refusal->name_fault, session::Name_Fault::Control_Character);
    EXPECT_EQ(session::Refused_In_Name(two_lines), "U+000A");
    EXPECT_EQ(session::Refused_In_Name("a/b"), "\"/\"");
    EXPECT_EQ(session::Refused_In_Name("Plain"), "");

    mixing.Select(Side::Top, 1);
    EXPECT_EQ(mixing.Name(Side::Top), two_lines);
    ASSERT_TRUE(mixing.Save("Mixed").Done());
    EXPECT_EQ(Read_File(dir.Path("Mixed1.bmp")), "top picture");
    EXPECT_EQ(mixing.Catalogue(), (std::vector<std::string>{"Mixed", "Plain", two_lines}));
}

} // namespace
