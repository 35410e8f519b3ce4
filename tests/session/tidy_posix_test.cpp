// A skins folder whose file system has no trash: the session says so,
// changes nothing, and can then delete the skin for good, with no undo.
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "session/mixing_session.h"
#include "support/scratch_dir.h"
#include "support/scratch_mount_posix.h"
#include "support/skin_writer.h"
#include "support/test_files.h"
#include "support/trash_home.h"

namespace {

namespace fs = std::filesystem;
using Outcome = session::Tidy_Result::Outcome;

TEST(Tidy_Without_Trash, IsToldAndTheSkinCanBeDeletedForGood)
{
    if (const std::string reason = test_support::Scratch_Mount::Unavailable_Reason(); !reason.empty())
        GTEST_SKIP() << reason;
    test_support::Scratch_Dir dir;
    const test_support::Trash_Home trash_home(dir.Path("data"));
    const std::string skins = dir.Path("Skins");
    fs::create_directory(skins);
    test_support::Scratch_Mount mount(skins, 1 << 20);
    ASSERT_TRUE(mount.Mounted());
    for (const char *name : {"S0", "S1"})
        ASSERT_TRUE(test_support::Write_Skin_Files(skins, {name}));
    // What stands under the trash's name at the top of the file system is
    // no folder: no trash can be made there.
    test_support::Write_File(skins + "/.Trash-" + std::to_string(::getuid()), "in the way");
    session::Mixing_Session mixing;
    mixing.Set_Directory(skins);
    mixing.Reload_Catalogue();

    const session::Tidy_Result trashed = mixing.Trash_Skin("S1");
    EXPECT_EQ(trashed.outcome, Outcome::No_Trash);
    EXPECT_EQ(trashed.failed_path, skins + "/S11.bmp");
    EXPECT_EQ(mixing.Catalogue(), (std::vector<std::string>{"S0", "S1"}));
    EXPECT_TRUE(fs::exists(skins + "/S1.msk"));

    ASSERT_TRUE(mixing.Delete_Skin_For_Good("S1").Done());
    EXPECT_EQ(mixing.Catalogue(), (std::vector<std::string>{"S0"}));
    // S0's five files and what blocked the trash: no hidden name is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(skins), fs::directory_iterator()), 6);
    EXPECT_EQ(mixing.Undoable(), nullptr);
    EXPECT_TRUE(trash_home.Holds_Nothing());
}

} // namespace
