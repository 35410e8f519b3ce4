// Renaming a group of files as one unit: never over another file, and on a
// failure every file back under its old name.
#include <cerrno>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "files/rename_group.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

using test_support::Read_File;
using test_support::Scratch_Dir;

namespace {

using Group_Rename = files::Group_Outcome (*)(const std::vector<files::Rename> &);

// The label becomes part of the test name, so it must be unique and hold only characters gtest
// allows there.
struct Group_Rename_Case {
    const char *label;
    Group_Rename rename;
};

class Rename_Group : public ::testing::TestWithParam<Group_Rename_Case>
{
protected:
    // The order of the pairs matters: Ocean.ini stands last, so a clash on Sea.ini comes after two
    // pairs that have nothing in their way.
    std::vector<files::Rename> Ocean_To_Sea() const
    {
        return {{dir.Path("Ocean1.bmp"), dir.Path("Sea1.bmp")},
                {dir.Path("Ocean2.bmp"), dir.Path("Sea2.bmp")},
                {dir.Path("Ocean.ini"), dir.Path("Sea.ini")}};
    }
    void Write_Ocean() const
    {
        dir.Write("Ocean1.bmp", "top");
        dir.Write("Ocean2.bmp", "bottom");
        dir.Write("Ocean.ini", "ini");
    }
    Scratch_Dir dir;
};

TEST_P(Rename_Group, RenamesEveryFile)
{
    Write_Ocean();
    ASSERT_TRUE(GetParam().rename(Ocean_To_Sea()).Done());
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"Sea1.bmp", "Sea2.bmp", "Sea.ini"}));
    EXPECT_EQ(Read_File(dir.Path("Sea.ini")), "ini");
}

TEST_P(Rename_Group, ANameTakenPutsEveryFileBackAndReplacesNothing)
{
    Write_Ocean();
    // Takes the new name of the third pair alone, so the first two renames have to be given up or
    // undone for the group to fail as a whole.
    dir.Write("Sea.ini", "another skin's");

    const files::Group_Outcome outcome = GetParam().rename(Ocean_To_Sea());
    EXPECT_EQ(outcome.error, EEXIST);
    // The path reported is the old name of the pair that failed, not the new name that was already
    // taken.
    EXPECT_EQ(outcome.failed_path, dir.Path("Ocean.ini"));
    EXPECT_TRUE(outcome.not_undone.empty());
    // The exact set also rules out a temporary name left behind by either way of renaming.
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"Ocean1.bmp", "Ocean2.bmp", "Ocean.ini", "Sea.ini"}));
    EXPECT_EQ(Read_File(dir.Path("Sea.ini")), "another skin's");
    EXPECT_EQ(Read_File(dir.Path("Ocean1.bmp")), "top");
}

TEST_P(Rename_Group, ANewNameInOtherLetterCasesAlone)
{
#ifdef _WIN32
    // Where names ignore case the claim meets the file itself: Windows may
    // refuse it, and Wine takes it and leaves the old spelling.
    if (GetParam().rename == &files::Rename_Group)
        GTEST_SKIP() << "only a rename through temporary names changes the case alone here";
#endif
    dir.Write("Ocean1.bmp", "top");
    dir.Write("Ocean.msk", "msk");
    const files::Group_Outcome outcome = GetParam().rename({{dir.Path("Ocean1.bmp"), dir.Path("OCEAN1.bmp")},
                                                            {dir.Path("Ocean.msk"), dir.Path("OCEAN.msk")}});
    ASSERT_TRUE(outcome.Done()) << outcome.error;
    // Names are compared as the directory spells them. Checking that OCEAN1.bmp exists would prove
    // nothing where names ignore case, since the old spelling would answer to it too.
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"OCEAN1.bmp", "OCEAN.msk"}));
}

// Both functions share one signature, so every test above runs once for each, and a rule added
// there must hold for both.
INSTANTIATE_TEST_SUITE_P(Renames, Rename_Group,
                         ::testing::Values(Group_Rename_Case{"Straight", &files::Rename_Group},
                                           Group_Rename_Case{"ThroughTemporary",
                                                             &files::Rename_Group_Through_Temporary}),
                         [](const auto &info) { return std::string(info.param.label); });

} // namespace
