// The settings' place where POSIX alone can try it: permission bits and
// user ids.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/directories.h"
#include "support/permissions_posix.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"
#include "settings/settings_place.h"

using test_support::Scratch_Dir;

using files::Is_Read_Only_Directory;
using settings::Place_Settings;

namespace {

// A directory owned by someone else without write permission for others, as
// an install owned by root is for a normal user.
TEST(Read_Only_Directory, DirectoryWithoutWritePermissionIs)
{
    Scratch_Dir dir;
    const std::string locked = dir.Path("locked");
    const std::string open = dir.Path("open");
    ASSERT_EQ(::mkdir(locked.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(open.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(open.c_str(), 0777), 0); // past the umask
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);

    if (!test_support::Running_As_Root()) {
        ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
        EXPECT_TRUE(Is_Read_Only_Directory(locked));
        EXPECT_FALSE(Is_Read_Only_Directory(open));
        return;
    }
    EXPECT_FALSE(Is_Read_Only_Directory(locked)) << "root may write anywhere";
    enum : int { Locked_Read_Only = 1, Open_Read_Only = 2, Unreachable = 4 };
    const int answers = test_support::Exit_Code_As_Nobody([&] {
        if (::access(open.c_str(), X_OK) != 0)
            return int(Unreachable);
        return (Is_Read_Only_Directory(locked) ? Locked_Read_Only : 0)
             | (Is_Read_Only_Directory(open) ? Open_Read_Only : 0);
    });
    ASSERT_NE(answers, 255) << "the child could not become nobody";
    if (answers == Unreachable)
        GTEST_SKIP() << "nobody cannot reach the scratch directory under " << dir.Path();
    EXPECT_TRUE(answers & Locked_Read_Only);
    EXPECT_FALSE(answers & Open_Read_Only);
}

} // namespace
