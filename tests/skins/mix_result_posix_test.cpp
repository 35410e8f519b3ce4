// What a mix names as not written where only POSIX systems refuse it:
// directories flushed after a rename, a directory its user may not write, a
// full disk and a read-only file system.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/permissions_posix.h"
#include "support/scratch_mount_posix.h"

#include "mix_result_fixture.h"

using test_support::Scratch_Dir;

namespace {

using mix_result_suites::Mix_Result_Of;
using mix_result_suites::Result_Case;
using mix_result_suites::Write_Sources;
using skins::Unwritten_File;

const Result_Case Cases[] = {
    // The first picture is flushed, renamed, then its directory flushed.
    {"directory not flushed after a picture",
     [](const std::string &) {
         test_support::Fail_Call(test_support::Call::Flush, 2, EIO);
         return true;
     },
     {{"New1.bmp", "New1.bmp", EIO, true}}},
    // The .msk is the last file written: its directory flush is the last flush.
    {"directory not flushed after the .msk",
     [](const std::string &) {
         test_support::Fail_Call(test_support::Call::Flush, 10, EIO);
         return true;
     },
     {{"New.msk", "New.msk", EIO, true}}},
};

INSTANTIATE_TEST_SUITE_P(DirectoryFlushes, Mix_Result_Of, testing::ValuesIn(Cases));

std::vector<Unwritten_File> Every_File_Failing_With(const Scratch_Dir &dir, int error)
{
    std::vector<Unwritten_File> all;
    for (const char *name : {"New1.bmp", "New2.bmp", "New3.bmp", "New.ini", "New.msk"})
        all.push_back({dir.Path(name), dir.Path(name), error});
    return all;
}

// Fills what is left of the file system holding `directory`.
void Fill_Up(const std::string &directory)
{
    std::ofstream filler(directory + "/filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size()))
        ;
}

// Root may write anywhere, so under root the mix runs in a child process
// that has become `nobody`, for whom root's directory is read-only. The
// child's exit code: 0 when the result is as expected, 1 when not, 255 when
// it could not change its user.
TEST(Mix_Result_Read_Only_Directory, EveryNewFileFailsWithEacces)
{
    Scratch_Dir dir;
    Write_Sources(dir.Path());
    const auto mix_fails_as_expected = [&] {
        return skins::Mix_Skin(dir.Path(), "Top", "Bot", "New").unwritten == Every_File_Failing_With(dir, EACCES);
    };
    if (!test_support::Running_As_Root()) {
        std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        EXPECT_TRUE(mix_fails_as_expected());
        return;
    }
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0755));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setresgid(test_support::Nobody, test_support::Nobody, test_support::Nobody) != 0
            || ::setresuid(test_support::Nobody, test_support::Nobody, test_support::Nobody) != 0)
            ::_exit(255);
        ::_exit(mix_fails_as_expected() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 255) << "the child could not become nobody";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the mix as nobody did not fail with EACCES on every new file";
}

// A file system of its own, so that it can be filled or made read-only.
class Mix_Result_On_Mount : public testing::Test
{
protected:
    void SetUp() override
    {
        if (const std::string reason = test_support::Scratch_Mount::Unavailable_Reason(); !reason.empty())
            GTEST_SKIP() << reason;
        mount.emplace(dir.Path(), 1024 * 1024);
        ASSERT_TRUE(mount->Mounted());
        Write_Sources(dir.Path());
    }

    Scratch_Dir dir;
    std::optional<test_support::Scratch_Mount> mount;
};

TEST_F(Mix_Result_On_Mount, FullDisk)
{
    Fill_Up(dir.Path());
    EXPECT_EQ(skins::Mix_Skin(dir.Path(), "Top", "Bot", "New").unwritten, Every_File_Failing_With(dir, ENOSPC));
    for (const char *name : {"New1.bmp", "New2.bmp", "New3.bmp", "New.ini"})
        EXPECT_FALSE(std::filesystem::exists(dir.Path(name))) << name << ": no empty picture left";
}

TEST_F(Mix_Result_On_Mount, ReadOnlyFileSystem)
{
    ASSERT_TRUE(mount->Make_Read_Only());
    EXPECT_EQ(skins::Mix_Skin(dir.Path(), "Top", "Bot", "New").unwritten, Every_File_Failing_With(dir, EROFS));
}

} // namespace
