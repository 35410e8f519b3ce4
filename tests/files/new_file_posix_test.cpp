// Copy_To_New_File where POSIX alone can try it: permission bits and a
// dangling link under the new name.
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "files/new_file.h"
#include "support/permissions_posix.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

using test_support::Read_File;
using test_support::Scratch_Dir;
using test_support::Write_File;

namespace {

using files::Copy_To_New_File;

TEST(Copy_To_New_File, KeepsThePermissionBits)
{
    Scratch_Dir dir;
    Write_File(dir.Path("from"), "bytes");
    ASSERT_EQ(::chmod(dir.Path("from").c_str(), 0640), 0);

    const mode_t umask_before = ::umask(022);
    const int copied = Copy_To_New_File(dir.Path("from"), dir.Path("to"));
    ::umask(umask_before);
    ASSERT_EQ(copied, 0);
    EXPECT_EQ(Read_File(dir.Path("to")), "bytes");
    EXPECT_EQ(test_support::Mode_Of(dir.Path("to")), 0640u);
}

TEST(Copy_To_New_File, NeverFollowsADanglingLinkUnderTheName)
{
    Scratch_Dir dir;
    Write_File(dir.Path("from"), "new");
    std::filesystem::create_symlink(dir.Path("nowhere"), dir.Path("dangling"));
    EXPECT_EQ(Copy_To_New_File(dir.Path("from"), dir.Path("dangling")), EEXIST);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("nowhere")));
}

} // namespace
