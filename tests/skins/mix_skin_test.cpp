#include <cerrno>
#include <filesystem>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "skins/mix.h"
#include "skins/skin_files.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

#include "mix_skin_fixture.h"

using test_support::Entries_Below;
using test_support::Read_File;
using test_support::Scratch_Dir;
using test_support::Write_File;

namespace {

using skins::Mix_Skin;

using mix_skin_suites::Case_Mix;
using mix_skin_suites::Mix_Skin_Sources;
using mix_skin_suites::Mix_Skin_Suffix_Case;

// The two parts of a mix, between which a window may paint: the copies
// write the pictures and the .ini and leave the .msk to the merge.
TEST_F(Mix_Skin_Sources, CopiesFourFilesThenMergesTheMsk)
{
    const std::set<std::string> sources = Entries_Below(dir.Path());
    const skins::Mix_Result copied = skins::Copy_Skin_Files(dir.Path(), "Top", "Bot", "New");

    EXPECT_TRUE(copied.Complete());
    EXPECT_EQ(Made("1.bmp"), std::string(700 * 1024, 't'));
    EXPECT_EQ(Made("2.bmp"), "bottom2.bmp");
    EXPECT_EQ(Made("3.bmp"), "bottom3.bmp");
    EXPECT_EQ(Made(".ini"), "bottom.ini");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("New.msk")));

    EXPECT_EQ(skins::Merge_Skin_Msk(dir.Path(), "Top", "Bot", "New"), std::nullopt);
    EXPECT_EQ(Made(".msk"), "T1\r\nB2\r\n");
    std::set<std::string> expected = sources;
    expected.insert({"New1.bmp", "New2.bmp", "New3.bmp", "New.ini", "New.msk"});
    EXPECT_EQ(Entries_Below(dir.Path()), expected) << "only the five new files, no temporary left";
    EXPECT_EQ(Read_File(dir.Path("Top.msk")), "T1\r\nB1\r\n");
}

TEST_F(Mix_Skin_Sources, EmptyNameWritesTheBareSuffixes)
{
    Mix_Skin(dir.Path(), "Top", "Bot", "");

    EXPECT_EQ(Read_File(dir.Path("2.bmp")), "bottom2.bmp");
    EXPECT_EQ(Read_File(dir.Path(".ini")), "bottom.ini");
    EXPECT_EQ(Read_File(dir.Path(".msk")), "T1\r\nB2\r\n");
}

TEST_F(Mix_Skin_Sources, MissingOrUnusableSourcesAreSkippedAndOldTargetsKept)
{
    std::filesystem::remove(dir.Path("Bot3.bmp"));
    std::filesystem::remove(dir.Path("Bot.ini"));
    std::filesystem::remove(dir.Path("Top1.bmp"));
    std::filesystem::create_directory(dir.Path("Top1.bmp"));
    Write_File(dir.Path("New.ini"), "old ini");

    const skins::Mix_Result result = Mix_Skin(dir.Path(), "Top", "Bot", "New");

    EXPECT_FALSE(result.refusal);
    EXPECT_EQ(Made("1.bmp"), std::nullopt);
    EXPECT_EQ(Made("2.bmp"), "bottom2.bmp");
    EXPECT_EQ(Made("3.bmp"), std::nullopt);
    EXPECT_EQ(Made(".ini"), "old ini");
    EXPECT_EQ(Made(".msk"), "T1\r\nB2\r\n");
}

// Another save under the same name got a picture name first, after this
// save's checks: whether this mix meets it as it puts that picture in
// place, or finds it under a picture name it did not write itself (its
// source missing), the name is the other save's. The mix is refused before
// the .ini and the .msk, takes back the pictures it put in place and leaves
// the other's files as they were.
struct Taken_Case {
    const char *label;
    const char *taken;          // the picture another save put in place
    const char *missing_source; // a source this mix lacks; nullptr: none
};

void PrintTo(const Taken_Case &c, std::ostream *out)
{
    *out << c.label;
}

class Mix_Skin_Name_Taken : public Mix_Skin_Sources, public testing::WithParamInterface<Taken_Case>
{
};

TEST_P(Mix_Skin_Name_Taken, RefusesAndTakesBackItsOwnPictures)
{
    if (GetParam().missing_source)
        std::filesystem::remove(dir.Path(GetParam().missing_source));
    Write_File(dir.Path(std::string("New") + GetParam().taken), "another save's picture");
    const std::set<std::string> before = Entries_Below(dir.Path());

    const skins::Mix_Result result = Mix_Skin(dir.Path(), "Top", "Bot", "New");

    ASSERT_TRUE(result.refusal);
    EXPECT_EQ(result.refusal->reason, skins::Save_Refusal::Reason::Name_In_Use);
    EXPECT_EQ(result.refusal->path, dir.Path(std::string("New") + GetParam().taken));
    EXPECT_TRUE(result.unwritten.empty());
    EXPECT_FALSE(result.Complete());
    EXPECT_EQ(Entries_Below(dir.Path()), before);
    EXPECT_EQ(Made(GetParam().taken), "another save's picture");
}

INSTANTIATE_TEST_SUITE_P(Pictures, Mix_Skin_Name_Taken,
                         testing::Values(Taken_Case{"TopPicture", "1.bmp", nullptr},
                                         Taken_Case{"BottomPicture", "2.bmp", nullptr},
                                         Taken_Case{"ThirdPicture", "3.bmp", nullptr},
                                         Taken_Case{"TopPictureWithoutSource", "1.bmp", "Top1.bmp"},
                                         Taken_Case{"ThirdPictureWithoutSource", "3.bmp", "Bot3.bmp"}),
                         [](const auto &info) { return std::string(info.param.label); });

TEST_F(Mix_Skin_Sources, ExistingTargetsAreReplaced)
{
    Write_File(dir.Path("New.ini"), "old ini, longer than the new one");
    Write_File(dir.Path("New.msk"), "old\r\n");

    Mix_Skin(dir.Path(), "Top", "Bot", "New");

    EXPECT_EQ(Made(".ini"), "bottom.ini");
    EXPECT_EQ(Made(".msk"), "T1\r\nB2\r\n");
}

// Something that is no picture under a picture's name, put there after the
// checks: the mix is refused as the checks would refuse it, and leaves nothing.
TEST_F(Mix_Skin_Sources, TargetThatIsADirectoryRefusesTheMixAndLeavesNothing)
{
    std::filesystem::create_directory(dir.Path("New2.bmp"));
    const std::set<std::string> before = Entries_Below(dir.Path());

    const skins::Mix_Result result = Mix_Skin(dir.Path(), "Top", "Bot", "New");

    ASSERT_TRUE(result.refusal);
    EXPECT_EQ(result.refusal->reason, skins::Save_Refusal::Reason::Name_Blocked);
    EXPECT_EQ(result.refusal->blocked_by, skins::Blocked_By::Directory);
    EXPECT_EQ(result.refusal->path, dir.Path("New2.bmp"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path("New2.bmp")));
    EXPECT_EQ(Entries_Below(dir.Path()), before);
}

const Case_Mix Case_Mixes[] = {
    Case_Mix{"capitals, whole skin mixed with itself",
             {{"CLASSIC1.BMP", "c1"},
              {"CLASSIC2.BMP", "c2"},
              {"CLASSIC3.BMP", "c3"},
              {"CLASSIC.INI", "ci"},
              {"CLASSIC.MSK", "B1\r\nT1\r\nx\r\n"}},
             "CLASSIC",
             "CLASSIC",
             {"c1", "c2", "c3", "ci", "T1\r\nB1\r\n"}},
    Case_Mix{"mixed case",
             {{"Retro1.Bmp", "r1"},
              {"Retro.Msk", "Tr\r\nBr\r\n"},
              {"Bot2.bMP", "b2"},
              {"Bot3.bmp", "b3"},
              {"Bot.Ini", "bi"},
              {"Bot.mSK", "Tb\r\nBb\r\n"}},
             "Retro",
             "Bot",
             {"r1", "b2", "b3", "bi", "Tr\r\nBb\r\n"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Mix_Skin_Suffix_Case, testing::ValuesIn(Case_Mixes));

TEST_F(Mix_Skin_Sources, NameTooLongForTheFileSystemWritesNothing)
{
    const std::set<std::string> before = Entries_Below(dir.Path());
    const std::string too_long(300, 'n');

    const skins::Mix_Result result = Mix_Skin(dir.Path(), "Top", "Bot", too_long);

    // No picture went in place, and their names cannot be looked at: the
    // name is refused as the checks refuse it, before the .ini and the .msk.
    ASSERT_TRUE(result.refusal);
    EXPECT_EQ(result.refusal->reason, skins::Save_Refusal::Reason::Name_Blocked);
    EXPECT_EQ(result.refusal->error, ENAMETOOLONG);
    EXPECT_EQ(Entries_Below(dir.Path()), before) << "no temporary left behind";
}

TEST_F(Mix_Skin_Sources, VanishedDirectoryWritesNothing)
{
    const std::string gone = dir.Path("Gone");
    const skins::Mix_Result result = Mix_Skin(gone, "Top", "Bot", "New");

    // Nothing stands in the new name's way: the mix goes on to the merge,
    // and every file is told as not written.
    EXPECT_FALSE(result.refusal);
    EXPECT_EQ(result.unwritten.size(), 5u);
    EXPECT_FALSE(std::filesystem::exists(gone));
}


} // namespace
