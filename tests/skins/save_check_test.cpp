#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "skins/save_check.h"
#include "support/call_faults.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

#include "save_check_fixture.h"

using test_support::Scratch_Dir;
using test_support::Write_File;

namespace {

using namespace save_check_suites;
using skins::Check_Save;

const Check_Case Cases[] = {
    {"nothing there", {{File, "Other1.bmp"}}, "New", std::nullopt},
    {"top picture", {{File, "New1.bmp"}}, "New", Reason::Name_In_Use, "New1.bmp"},
    {"bottom picture", {{File, "New2.bmp"}}, "New", Reason::Name_In_Use, "New2.bmp"},
    {"third picture", {{File, "New3.bmp"}}, "New", Reason::Name_In_Use, "New3.bmp"},
    {"ini and msk do not count", {{File, "New.ini"}, {File, "New.msk"}, {File, "New.INI"}}, "New", std::nullopt},
    {"top picture in capitals", {{File, "CLASSIC1.BMP"}}, "CLASSIC", Reason::Name_In_Use, "CLASSIC1.BMP"},
    {"third picture in mixed case", {{File, "Retro3.Bmp"}}, "Retro", Reason::Name_In_Use, "Retro3.Bmp"},
    {"empty name tests the bare suffixes", {{File, "3.bmp"}}, "", Reason::Name_In_Use, "3.bmp"},
    {"a directory of a picture's name",
     {{Folder, "New2.bmp"}},
     "New",
     Reason::Name_Blocked,
     "New2.bmp",
     Blocked_By::Directory},
    {"a directory under another spelling",
     {{Folder, "New1.BMP"}},
     "New",
     Reason::Name_Blocked,
     "New1.BMP",
     Blocked_By::Directory},
    {"a name with a separator is no skin name", {{File, "sub/New1.bmp"}}, "sub/New", Reason::Not_A_Skin_Name},
    {"a name reaching up is no skin name", {}, "../Escaped", Reason::Not_A_Skin_Name},
    {"an absolute name is no skin name", {}, "/tmp/quarvel-absolute", Reason::Not_A_Skin_Name},
    {"a name ending in a separator is no skin name", {}, "sub/", Reason::Not_A_Skin_Name},
    {"a name with NUL is no skin name", {{File, "New"}}, std::string("New\0x", 5), Reason::Not_A_Skin_Name},
};

INSTANTIATE_TEST_SUITE_P(Cases, Save_Check, testing::ValuesIn(Cases));

// Anything but "no such file" while looking holds the name: a picture that
// cannot be opened, or a look-up that fails, must not read as a free name.
TEST(Save_Check, AFailureToLookRefusesWithItsReason)
{
    Scratch_Dir dir;
    Write_File(dir.Path("Mine2.bmp"), "bmp");
    // Opening the picture to read it is the last open of a check that finds
    // it (on Windows looking at each name opens it too).
    test_support::Reset_Calls();
    Check_Save(dir.Path(), "Mine");
    const int opens = test_support::Calls_Made(test_support::Call::Open);
    test_support::Fail_Call(test_support::Call::Open, opens, EACCES);
    const auto unreadable = Check_Save(dir.Path(), "Mine");
    test_support::Fail_Call(test_support::Look_Call, 1, EIO);
    const auto unlooked = Check_Save(dir.Path(), "Free");
    test_support::Reset_Calls();

    ASSERT_TRUE(unreadable && unlooked);
    EXPECT_EQ(unreadable->reason, Reason::Name_Blocked);
    EXPECT_EQ(unreadable->path, dir.Path("Mine2.bmp"));
    EXPECT_EQ(unreadable->error, EACCES);
    EXPECT_EQ(unlooked->reason, Reason::Name_Blocked);
    EXPECT_EQ(unlooked->path, dir.Path("Free1.bmp"));
    EXPECT_EQ(unlooked->error, EIO);

    const std::string too_long(300, 'n');
    const auto long_name = Check_Save(dir.Path(), too_long);
    ASSERT_TRUE(long_name);
    EXPECT_EQ(long_name->error, ENAMETOOLONG);
}

TEST(Save_Check, AMissingDirectoryHoldsNoName)
{
    Scratch_Dir dir;
    EXPECT_FALSE(Check_Save(dir.Path("Missing"), "New"));
}

TEST(Save_Check, SourcesMustBeInTheCatalogue)
{
    Scratch_Dir dir;
    const std::vector<std::string> catalogue = {"Ocean", "Sunset"};

    EXPECT_FALSE(Check_Save(dir.Path(), "New", catalogue, "Ocean", "Sunset"));
    const auto refusal = Check_Save(dir.Path(), "New", catalogue, "Ocean", "Sunst");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->reason, Reason::No_Such_Source);
    EXPECT_EQ(refusal->path, "Sunst");
    // The new name is checked first.
    EXPECT_EQ(Check_Save(dir.Path(), "a/b", catalogue, "x", "y")->reason, Reason::Not_A_Skin_Name);
}

} // namespace
