// The mix where only POSIX file systems can try it: a directory its owner
// may not write, and names that differ in letter case alone.
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "skins/mix.h"
#include "support/permissions_posix.h"
#include "support/test_files.h"

#include "mix_skin_fixture.h"

using test_support::Entries_Below;
using test_support::Write_File;

namespace {

using mix_skin_suites::Case_Mix;
using mix_skin_suites::Mix_Skin_Sources;
using mix_skin_suites::Mix_Skin_Suffix_Case;
using skins::Mix_Skin;

TEST_F(Mix_Skin_Sources, ReadOnlyDirectoryIsLeftAsItWas)
{
    if (test_support::Running_As_Root())
        GTEST_SKIP() << "root writes into read-only directories";
    Write_File(dir.Path("New.ini"), "old ini");
    Write_File(dir.Path("New.msk"), "old\r\n");
    const std::set<std::string> before = Entries_Below(dir.Path());
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);

    const skins::Mix_Result result = Mix_Skin(dir.Path(), "Top", "Bot", "New");

    EXPECT_FALSE(result.refusal);
    EXPECT_EQ(Entries_Below(dir.Path()), before);
    EXPECT_EQ(Made(".ini"), "old ini");
}

// Links planted under the new .ini and .msk names are replaced, never
// followed: what they name is neither read into the new skin nor written.
// With a top skin that has no .msk, the .msk is the bottom's lines alone,
// written in part.
TEST_F(Mix_Skin_Sources, LinksPlantedAtTheNewNamesAreReplacedNeverFollowed)
{
    test_support::Scratch_Dir elsewhere;
    const std::string secret = elsewhere.Path("secret.txt"), kept = elsewhere.Path("kept.ini");
    Write_File(secret, "SECRET\r\n");
    Write_File(kept, "kept\r\n");
    std::filesystem::remove(dir.Path("Top.msk"));
    std::filesystem::create_symlink(secret, dir.Path("New.msk"));
    std::filesystem::create_symlink(kept, dir.Path("New.ini"));

    const skins::Mix_Result result = Mix_Skin(dir.Path(), "Top", "Bot", "New");

    for (const char *suffix : {".ini", ".msk"}) {
        EXPECT_TRUE(
            std::filesystem::is_regular_file(std::filesystem::symlink_status(dir.Path(std::string("New") + suffix))))
            << suffix;
    }
    EXPECT_EQ(Made(".ini"), "bottom.ini");
    EXPECT_EQ(Made(".msk"), "B2\r\n");
    EXPECT_EQ(test_support::Read_File(secret), "SECRET\r\n");
    EXPECT_EQ(test_support::Read_File(kept), "kept\r\n");
    ASSERT_EQ(result.unwritten.size(), 1u);
    EXPECT_EQ(result.unwritten[0].path, dir.Path("New.msk"));
    EXPECT_EQ(result.unwritten[0].failed_path, dir.Path("Top.msk"));
    EXPECT_TRUE(result.unwritten[0].in_part);
}

// Names that differ in letter case alone are different files here: the
// suffix spelt as the program spells it is taken first, and a skin's name is
// compared exactly.
const Case_Mix Case_Mixes[] = {
    Case_Mix{"exact suffix preferred",
             {{"Top1.BMP", "upper"},
              {"Top1.bmp", "exact"},
              {"Top.MSK", "Tupper\r\n"},
              {"Top.msk", "Texact\r\n"},
              {"Bot2.bmp", "b2"},
              {"Bot2.BMP", "upper"},
              {"Bot.msk", "Bexact\r\n"},
              {"Bot.Msk", "Bupper\r\n"}},
             "Top",
             "Bot",
             {"exact", "b2", std::nullopt, std::nullopt, "Texact\r\nBexact\r\n"}},
    Case_Mix{"skin names compare exactly",
             {{"CLASSIC1.BMP", "c1"}, {"CLASSIC2.BMP", "c2"}, {"CLASSIC.MSK", "T1\r\nB1\r\n"}},
             "Classic",
             "classic",
             {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Mix_Skin_Suffix_Case, testing::ValuesIn(Case_Mixes));

} // namespace
