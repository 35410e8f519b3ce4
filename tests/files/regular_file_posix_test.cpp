// Open_Regular_File, and Open_Regular_File_Not_Followed, on what POSIX alone
// has under a name: links and FIFOs.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "files/regular_file.h"
#include "regular_file_fixture.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

using test_support::Scratch_Dir;
using test_support::Write_File;

namespace {

using regular_file_fixture::Kind_Case;

const Kind_Case Kinds[] = {
    {"link to a regular file",
     [](const Scratch_Dir &dir) {
         Write_File(dir.Path("Target"), "old");
         std::filesystem::create_symlink(dir.Path("Target"), dir.Path("Name"));
     },
     0, ELOOP},
    {"link to a directory",
     [](const Scratch_Dir &dir) {
         std::filesystem::create_directory(dir.Path("Folder"));
         std::filesystem::create_symlink(dir.Path("Folder"), dir.Path("Name"));
     },
     EISDIR, ELOOP},
    // Opening a FIFO without a writer or reader would block for ever.
    {"FIFO", [](const Scratch_Dir &dir) { ASSERT_EQ(::mkfifo(dir.Path("Name").c_str(), 0600), 0); }, EINVAL, EINVAL},
    {"dangling link",
     [](const Scratch_Dir &dir) { std::filesystem::create_symlink(dir.Path("Elsewhere"), dir.Path("Name")); },
     ENOENT, ELOOP},
};

class Open_By_Kind : public testing::TestWithParam<Kind_Case>
{
};

TEST_P(Open_By_Kind, OnlyRegularFilesOpenAndNothingBlocks)
{
    Scratch_Dir dir;
    GetParam().make(dir);

    const files::Opened_File read = files::Open_Regular_File(dir.Path("Name"));
    EXPECT_EQ(read.error, GetParam().error);
    EXPECT_EQ(read.Opened(), GetParam().error == 0);
    if (read.Opened()) {
        EXPECT_EQ(::fcntl(read.fd.Get(), F_GETFL) & O_NONBLOCK, 0) << "left non-blocking";
    }
    const files::Opened_File own = files::Open_Regular_File_Not_Followed(dir.Path("Name"));
    EXPECT_EQ(own.error, GetParam().not_followed_error);
}

// Only the last name is looked at as it is: a link in the directories above
// is followed.
TEST(Open_Regular_File_Not_Followed, FollowsLinksAboveTheLastName)
{
    Scratch_Dir dir;
    std::filesystem::create_directory(dir.Path("Real"));
    Write_File(dir.Path("Real/Name"), "old");
    std::filesystem::create_symlink(dir.Path("Real"), dir.Path("Above"));
    EXPECT_TRUE(files::Open_Regular_File_Not_Followed(dir.Path("Above/Name")).Opened());
}

INSTANTIATE_TEST_SUITE_P(Kinds, Open_By_Kind, testing::ValuesIn(Kinds));

} // namespace
