// The trash as one unit, on every system: a failure puts back what was
// trashed before it, and a restore or a removal for good is whole or nothing.
#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "files/trash.h"
#include "support/call_faults.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"
#include "support/trash_home.h"

using test_support::Read_File;
using test_support::Scratch_Dir;

namespace {

namespace fs = std::filesystem;

class Trash : public ::testing::Test
{
protected:
    Scratch_Dir dir;
    // Declared after dir because it is built from dir.Path; swapping the two would use dir before
    // it exists.
    test_support::Trash_Home trash_home{dir.Path("data")};
};

TEST_F(Trash, AFailureAtTheThirdFilePutsBackTheTwoBefore)
{
    const std::string first = dir.Write("Ocean1.bmp", "top");
    const std::string second = dir.Write("Ocean2.bmp", "bottom");
    // Only a path, nothing is written there. It goes last in the list, so two files have been
    // dealt with when ENOENT turns up.
    const std::string missing = dir.Path("Ocean3.bmp");

    const files::Trash_Outcome outcome = files::Move_To_Trash({first, second, missing});
    EXPECT_EQ(outcome.error, ENOENT);
    EXPECT_EQ(outcome.failed_path, missing);
    EXPECT_FALSE(outcome.no_trash);
    EXPECT_TRUE(outcome.trashed.empty());
    EXPECT_TRUE(outcome.not_put_back.empty());
    EXPECT_EQ(Read_File(first), "top");
    EXPECT_EQ(Read_File(second), "bottom");
    // Looking at the files alone would miss records left in the trash after they were put back.
    EXPECT_TRUE(trash_home.Holds_Nothing());
}

TEST_F(Trash, TrashedFilesComeBackUnderTheirNames)
{
    const std::string first = dir.Write("Ocean1.bmp", "top");
    const std::string ini = dir.Write("Ocean.ini", "ini");

    const files::Trash_Outcome outcome = files::Move_To_Trash({first, ini});
    ASSERT_TRUE(outcome.Done()) << outcome.error;
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(ini));
    // Whether a trashed file can be fetched back depends on the system's trash. The checks above
    // hold either way; those below need the entries in outcome.trashed.
    if (!outcome.undoable)
        GTEST_SKIP() << "this system's trash gives no way back";
    ASSERT_TRUE(files::Restore_From_Trash(outcome.trashed).Done());
    EXPECT_EQ(Read_File(first), "top");
    EXPECT_EQ(Read_File(ini), "ini");
    EXPECT_TRUE(trash_home.Holds_Nothing());
}

TEST_F(Trash, DeleteForGoodRemovesEveryFileAndLeavesNoHiddenOne)
{
    dir.Write("Ocean1.bmp", "top");
    dir.Write("Ocean.msk", "msk");
    dir.Write("Other.ini", "kept");

    ASSERT_TRUE(files::Delete_For_Good({dir.Path("Ocean1.bmp"), dir.Path("Ocean.msk")}).Done());
    // The comparison is with the exact set, so a file set aside under another name and forgotten
    // would show up as an extra entry.
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"Other.ini"}));
}

TEST_F(Trash, DeleteForGoodOfAMissingFileRemovesNothing)
{
    dir.Write("Ocean1.bmp", "top");

    const files::Group_Outcome outcome = files::Delete_For_Good({dir.Path("Ocean1.bmp"), dir.Path("Ocean.msk")});
    EXPECT_EQ(outcome.error, ENOENT);
    EXPECT_EQ(outcome.failed_path, dir.Path("Ocean.msk"));
    // The file that exists is listed first and still keeps its name: the missing second one must
    // be noticed before anything is removed for good.
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"Ocean1.bmp"}));
}

TEST_F(Trash, DeleteForGoodWhoseFirstRemovalFailsGivesEveryNameBack)
{
    dir.Write("Ocean1.bmp", "top");
    dir.Write("Ocean.msk", "msk");
    // Makes the first removal fail with EACCES. Nothing is gone at that point, so the whole group
    // can still be given back.
    test_support::Fail_Call(test_support::Call::Remove, 1, EACCES);
    const files::Group_Outcome outcome = files::Delete_For_Good({dir.Path("Ocean1.bmp"), dir.Path("Ocean.msk")});
    // Reset before the checks, so that the planned fault does not reach past the call under test.
    test_support::Reset_Calls();
    EXPECT_EQ(outcome.error, EACCES);
    EXPECT_EQ(outcome.failed_path, dir.Path("Ocean1.bmp"));
    EXPECT_TRUE(outcome.not_undone.empty());
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"Ocean1.bmp", "Ocean.msk"}));
}

TEST_F(Trash, DeleteForGoodWhoseLaterRemovalFailsNamesTheFileItLeft)
{
    dir.Write("Ocean1.bmp", "top");
    dir.Write("Ocean2.bmp", "bottom");
    dir.Write("Ocean.msk", "msk");
    // Here the first removal succeeds and the second fails. One file is already lost, so the group
    // can no longer be made whole, and the result has to say what remains.
    test_support::Fail_Call(test_support::Call::Remove, 2, EACCES);
    const files::Group_Outcome outcome = files::Delete_For_Good({dir.Path("Ocean1.bmp"), dir.Path("Ocean2.bmp"),
                                                                 dir.Path("Ocean.msk")});
    test_support::Reset_Calls();
    EXPECT_EQ(outcome.error, EACCES);
    EXPECT_EQ(outcome.failed_path, dir.Path("Ocean2.bmp"));
    ASSERT_EQ(outcome.not_undone.size(), 1u);
    // Read through the reported path, as the file need not be under its old name any more; its
    // content shows that it is the second one.
    EXPECT_EQ(Read_File(outcome.not_undone.front()), "bottom");
    // Of three files one is left, so the removal went on to Ocean.msk after the failure at
    // Ocean2.bmp.
    EXPECT_EQ(dir.Names().size(), 1u);
}

} // namespace
