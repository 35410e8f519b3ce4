// The watch on what only POSIX systems have: paths that are not UTF-8, an
// empty directory removed while it is watched, and a directory its mode
// closes and opens again.
#include <filesystem>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "files/directory_watch.h"
#include "support/permissions_posix.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

namespace {

namespace fs = std::filesystem;
using test_support::Scratch_Dir;

// inotify queues a change as the call that makes it returns.
bool Changed(files::Directory_Watch &watch)
{
    return watch.Take_Changes();
}

// The path's bytes reach the system as they are, in the directory and as
// the entry looked for above it.
TEST(Directory_Watch_Posix, APathThatIsNotUtf8IsWatchedByItsBytes)
{
    const Scratch_Dir root;
    const std::string odd = root.Path("Sk\xff");
    ASSERT_TRUE(fs::create_directory(odd));
    files::Directory_Watch watch;
    ASSERT_EQ(watch.Follow(odd), 0);

    ASSERT_TRUE(test_support::Write_File(odd + "/A2.bmp", "a"));
    EXPECT_TRUE(Changed(watch));
    // Its name spelt as UTF-8 is another name.
    ASSERT_TRUE(fs::create_directory(root.Path("Sk\xef\xbf\xbd")));
    EXPECT_FALSE(Changed(watch));
    fs::rename(odd, root.Path("Away"));
    EXPECT_TRUE(Changed(watch));
    ASSERT_EQ(watch.Follow(odd), 0);
    fs::rename(root.Path("Away"), odd);
    EXPECT_TRUE(Changed(watch));
}

TEST(Directory_Watch_Posix, AnEmptyDirectoryRemovedIsTold)
{
    const Scratch_Dir root;
    ASSERT_TRUE(fs::create_directory(root.Path("Skins")));
    files::Directory_Watch watch;
    ASSERT_EQ(watch.Follow(root.Path("Skins")), 0);

    fs::remove(root.Path("Skins"));
    EXPECT_TRUE(Changed(watch));
    EXPECT_FALSE(Changed(watch));
}

// A directory closed to us cannot be watched, nor listed; the entry above
// tells when it opens again.
TEST(Directory_Watch_Posix, ADirectoryClosedByItsModeIsAwaitedFromAbove)
{
    if (test_support::Running_As_Root())
        GTEST_SKIP() << "root watches any directory";
    const Scratch_Dir root;
    const std::string skins = root.Path("Skins");
    ASSERT_TRUE(fs::create_directory(skins));
    ASSERT_EQ(::chmod(skins.c_str(), 0), 0);
    files::Directory_Watch watch;
    EXPECT_EQ(watch.Follow(skins), 0);

    ASSERT_EQ(::chmod(skins.c_str(), 0700), 0);
    EXPECT_TRUE(Changed(watch));
}

} // namespace
