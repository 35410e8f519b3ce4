// Atomic_Replace where POSIX alone can try it: unnamed files, FIFOs and
// links, permission bits, the flush of the directory, and file systems that
// are full or read-only.
#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "files/atomic_replace.h"
#include "support/call_faults.h"
#include "support/permissions_posix.h"
#include "support/scratch_dir.h"
#include "support/scratch_mount_posix.h"
#include "support/temporary_name.h"
#include "support/test_files.h"

using test_support::Entries_Below;
using test_support::Read_File;
using test_support::Scratch_Dir;
using test_support::Write_File;

namespace {

using files::Atomic_Replace;

int Replace(const std::string &target, const std::string &content)
{
    Atomic_Replace file(target);
    file.Write(content);
    return file.Commit();
}

// Until it is whole, the new content has no name: a program killed while
// writing it leaves nothing behind.
TEST(Atomic_Replace, TheNewContentHasNoNameUntilCommitted)
{
    Scratch_Dir dir;
    Write_File(dir.Path("Target"), "old");
    Atomic_Replace file(dir.Path("Target"));
    ASSERT_TRUE(file.Started());
    file.Write(std::string(1024 * 1024, 'n'));

    EXPECT_EQ(Entries_Below(dir.Path()), std::set<std::string>{"Target"});
    EXPECT_EQ(file.Commit(), 0);
    EXPECT_EQ(Read_File(dir.Path("Target")), std::string(1024 * 1024, 'n'));
    EXPECT_EQ(Entries_Below(dir.Path()), std::set<std::string>{"Target"});
}

TEST(Atomic_Replace, AFifoIsNoTarget)
{
    Scratch_Dir dir;
    ASSERT_EQ(::mkfifo(dir.Path("Pipe").c_str(), 0600), 0);
    EXPECT_EQ(Replace(dir.Path("Pipe"), "new"), EINVAL);
    EXPECT_EQ(Entries_Below(dir.Path()), std::set<std::string>{"Pipe"});
}

// Told to replace all but directories, the name itself is looked at: a
// link is replaced, never followed (what it names is untouched, and gives
// no permission bits), a link to a directory too, and a FIFO; a directory
// is not.
TEST(Atomic_Replace, ReplacingAllButDirectoriesReplacesLinksAndFifosThemselves)
{
    Scratch_Dir dir, elsewhere;
    Write_File(elsewhere.Path("Secret"), "secret");
    ::chmod(elsewhere.Path("Secret").c_str(), 0600);
    std::filesystem::create_symlink(elsewhere.Path("Secret"), dir.Path("Link"));
    std::filesystem::create_symlink(elsewhere.Path("Gone"), dir.Path("Dangling"));
    std::filesystem::create_symlink(elsewhere.Path(), dir.Path("Folder_Link"));
    ASSERT_EQ(::mkfifo(dir.Path("Pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.Path("Folder"));

    for (const char *name : {"Link", "Dangling", "Folder_Link", "Pipe", "Folder"}) {
        Atomic_Replace file(dir.Path(name), files::If_Taken::Replace_All_But_Directories);
        file.Write("new");
        const bool directory = std::string(name) == "Folder";
        EXPECT_EQ(file.Commit(), directory ? EISDIR : 0) << name;
        EXPECT_EQ(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir.Path(name))), !directory)
            << name;
    }
    EXPECT_EQ(Read_File(dir.Path("Link")), "new");
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat made {
    };
    ASSERT_EQ(::stat(dir.Path("Link").c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0666 & ~mask) << "the linked file's mode was taken";
    EXPECT_EQ(Read_File(elsewhere.Path("Secret")), "secret");
    EXPECT_EQ(Entries_Below(elsewhere.Path()), std::set<std::string>{"Secret"});
}

// A dangling link put under a free name while the new file was written stays
// as it was, whichever way the file was written.
TEST(Atomic_Replace, AFreeNameTakenByALinkMeanwhileIsNeverReplaced)
{
    for (const bool temporary_name : {false, true}) {
        Scratch_Dir dir;
        if (temporary_name)
            test_support::Write_Under_A_Temporary_Name();
        {
            Atomic_Replace file(dir.Path("Target"), files::If_Taken::Refuse);
            test_support::Reset_Calls();
            ASSERT_TRUE(file.Started());
            file.Write("mine");
            std::filesystem::create_symlink("nowhere", dir.Path("Target"));
            EXPECT_EQ(file.Commit(), EEXIST);
            EXPECT_FALSE(file.Installed());
        }
        EXPECT_TRUE(std::filesystem::is_symlink(dir.Path("Target")));
        EXPECT_EQ(std::filesystem::read_symlink(dir.Path("Target")), "nowhere");
        EXPECT_EQ(Entries_Below(dir.Path()), std::set<std::string>{"Target"});
    }
}

struct Mode_Case {
    const char *label;
    std::optional<mode_t> old_mode; // nullopt: no file to replace
    mode_t expected;
};

void PrintTo(const Mode_Case &c, std::ostream *out)
{
    *out << c.label;
}

class Replace_Permissions : public testing::TestWithParam<Mode_Case>
{
};

TEST_P(Replace_Permissions, KeepTheReplacedFilesOrTheUsualDefault)
{
    Scratch_Dir dir;
    const std::string target = dir.Path("Target");
    if (GetParam().old_mode) {
        Write_File(target, "old content, longer than the new one");
        ::chmod(target.c_str(), *GetParam().old_mode);
    }
    const mode_t old_umask = ::umask(022);
    const int error = Replace(target, "new");
    ::umask(old_umask);

    EXPECT_EQ(error, 0);
    EXPECT_EQ(Read_File(target), "new");
    EXPECT_EQ(test_support::Mode_Of(target), GetParam().expected);
    EXPECT_EQ(Entries_Below(dir.Path()), std::set<std::string>{"Target"}) << "a temporary was left";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Replace_Permissions,
    testing::Values(Mode_Case{"new file", std::nullopt, 0644}, Mode_Case{"private file", 0600, 0600},
                    Mode_Case{"group readable", 0640, 0640}, Mode_Case{"executable", 0755, 0755},
                    Mode_Case{"read-only file", 0444, 0444}));

// A directory that cannot be flushed after the rename: the new file is in
// place, and the caller learns that it may not survive a power cut.
TEST(Atomic_Replace, ADirectoryNotFlushedIsToldWithTheFileInPlace)
{
    Scratch_Dir dir;
    Atomic_Replace file(dir.Path("Target"));
    file.Write("new");
    test_support::Fail_Call(test_support::Call::Flush, 2, EIO);
    const int error = file.Commit();
    test_support::Reset_Calls();

    EXPECT_EQ(error, EIO);
    EXPECT_TRUE(file.Installed());
    EXPECT_EQ(Read_File(dir.Path("Target")), "new");
}

// A file system that is full or read-only: the old file stays whole.
class Atomic_Replace_On_Mount : public testing::Test
{
protected:
    void SetUp() override
    {
        if (const std::string reason = test_support::Scratch_Mount::Unavailable_Reason(); !reason.empty())
            GTEST_SKIP() << reason;
        mount.emplace(dir.Path(), 256 * 1024);
        ASSERT_TRUE(mount->Mounted());
        Write_File(dir.Path("Target"), "old");
    }

    Scratch_Dir dir;
    std::optional<test_support::Scratch_Mount> mount;
};

TEST_F(Atomic_Replace_On_Mount, FullDisk)
{
    EXPECT_EQ(Replace(dir.Path("Target"), std::string(512 * 1024, 'x')), ENOSPC);
    EXPECT_EQ(Read_File(dir.Path("Target")), "old");
    EXPECT_EQ(Entries_Below(dir.Path()), std::set<std::string>{"Target"});
}

TEST_F(Atomic_Replace_On_Mount, ReadOnlyFileSystem)
{
    ASSERT_TRUE(mount->Make_Read_Only());
    EXPECT_EQ(Replace(dir.Path("Target"), "new"), EROFS);
    EXPECT_EQ(Read_File(dir.Path("Target")), "old");
}

} // namespace
