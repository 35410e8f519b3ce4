// A skin's symbolic links tidied as the links themselves: what they name,
// out of the skins folder, is never moved.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "skins/skin_rename.h"
#include "skins/skin_trash.h"
#include "support/scratch_dir.h"
#include "support/skin_writer.h"
#include "support/test_files.h"
#include "support/trash_home.h"

using test_support::Read_File;
using test_support::Scratch_Dir;

namespace {

namespace fs = std::filesystem;

// Members are initialised in the order declared, and the others take their paths from dir, so dir
// must stay first.
class Skin_Links : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directory(skins_dir);
        // Leaves out the second picture, as create_symlink throws when the name Ocean2.bmp is
        // already taken.
        test_support::Write_Skin_Files(skins_dir, {"Ocean", "top", std::nullopt});
        fs::create_symlink(outside, skins_dir + "/Ocean2.bmp");
    }
    Scratch_Dir dir;
    test_support::Trash_Home trash_home{dir.Path("data")};
    const std::string skins_dir = dir.Path("Skins");
    const std::string outside = dir.Write("elsewhere.bmp", "not the skin's");
};

TEST_F(Skin_Links, ALinkGoesToTheTrashAsItselfAndWhatItNamesStays)
{
    const files::Trash_Outcome outcome = skins::Trash_Skin(skins_dir, "Ocean");
    ASSERT_TRUE(outcome.Done()) << outcome.error;
    // An empty folder shows that the link left along with the skin's regular files.
    EXPECT_TRUE(fs::is_empty(skins_dir));
    EXPECT_EQ(Read_File(outside), "not the skin's");
    // is_symlink looks at the entry itself, so a copy of the picture in the trash would fail here.
    EXPECT_TRUE(fs::is_symlink(trash_home.Folder() + "/files/Ocean2.bmp"));
}

TEST_F(Skin_Links, ALinkIsRenamedAsItself)
{
    ASSERT_TRUE(skins::Rename_Skin(skins_dir, "Ocean", "Sea").Done());
    EXPECT_TRUE(fs::is_symlink(skins_dir + "/Sea2.bmp"));
    // The link must still hold the same target path, not merely be a link of some kind.
    EXPECT_EQ(fs::read_symlink(skins_dir + "/Sea2.bmp"), outside);
    EXPECT_EQ(Read_File(outside), "not the skin's");
}

} // namespace
