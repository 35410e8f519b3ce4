// Writing a profile where POSIX alone can try it: permission bits, a file
// size limit and a FIFO.
#include <csignal>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "settings/profile.h"
#include "support/permissions_posix.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

using test_support::Read_File;
using test_support::Scratch_Dir;

using settings::Read_Profile_String;
using settings::Write_Profile_String;

namespace {

using namespace std::string_literals;

// The umask belongs to the whole process and is fixed at 022 so that the result does not depend on
// who runs the test: the usual 0666 less 022 gives 0644.
TEST(Write_Profile_File, CreatedWhenMissingWithTheUsualMode)
{
    Scratch_Dir dir;
    const std::string path = dir.Path("t.ini");
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(Write_Profile_String(path, "Skins", "Repertoire", "/a"));
    ::umask(mask);
    EXPECT_EQ(Read_File(path), "[Skins]\nRepertoire=/a\n");
    EXPECT_EQ(test_support::Mode_Of(path), 0644u);
    // The directory listing also shows that no temporary file stayed behind.
    EXPECT_EQ(dir.Names(), std::set<std::string>{"t.ini"});
}

// A file newly made under the common umask 022 would have 0644, so 0640 shows that the old file's
// bits were carried over.
TEST(Write_Profile_File, KeepsPermissionBits)
{
    Scratch_Dir dir;
    const std::string path = dir.Write("t.ini", "[Skins]\nLangue=FR\n");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(Write_Profile_String(path, "Skins", "Langue", "EN"));
    EXPECT_EQ(test_support::Mode_Of(path), 0640u);
}

// Mode 0500 lets the directory be searched and listed but takes no new names, so neither a
// temporary file nor a rename can succeed in it. Write permission returns before the checks, and
// without it the directory could not be emptied afterwards.
TEST(Write_Profile_Failure, ReadOnlyDirectoryKeepsTheOldFile)
{
    if (test_support::Running_As_Root())
        GTEST_SKIP() << "root writes into read-only directories";
    Scratch_Dir dir;
    const std::string before = "[Skins]\nLangue=FR\n";
    const std::string path = dir.Write("t.ini", before);
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0500), 0);
    EXPECT_FALSE(Write_Profile_String(path, "Skins", "Langue", "EN"));
    ::chmod(dir.Path().c_str(), 0700);
    EXPECT_EQ(Read_File(path), before);
    EXPECT_EQ(dir.Names(), std::set<std::string>{"t.ini"});
}

// Mode 0200 allows writing but not reading. A writer that took the unreadable file for an empty
// one would lose the Other section, so the call has to fail.
TEST(Write_Profile_Failure, UnreadableFileIsNotReplaced)
{
    if (test_support::Running_As_Root())
        GTEST_SKIP() << "root reads any file";
    Scratch_Dir dir;
    const std::string before = "[Other]\nKeep=me\n";
    const std::string path = dir.Write("t.ini", before);
    ASSERT_EQ(::chmod(path.c_str(), 0200), 0);
    EXPECT_FALSE(Write_Profile_String(path, "Skins", "Langue", "EN"));
    ::chmod(path.c_str(), 0600);
    EXPECT_EQ(Read_File(path), before);
}

// A file size limit makes the temporary file's writes fail the way a full disk
// does: the old file must stay as it was and the temporary file must go.
TEST(Write_Profile_Failure, WriteErrorKeepsTheOldFile)
{
    Scratch_Dir dir;
    const std::string before = "[Skins]\nRepertoire=/old\nLangue=FR\n";
    const std::string path = dir.Write("t.ini", before);

    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, which the code under test can report.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old_limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
    // without privileges.
    rlimit small = old_limit;
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // 1 MiB is far above the 64 KiB limit. The result is kept and checked later, because the limit
    // holds for the whole process and must be lifted before GoogleTest writes any output of its
    // own.
    const bool written = Write_Profile_String(path, "Skins", "Repertoire", std::string(1024 * 1024, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(Read_File(path), before);
    EXPECT_EQ(dir.Names(), std::set<std::string>{"t.ini"});
}

// No one holds the other end, so a plain blocking open would hang here. The listing shows that no
// temporary file was left beside the FIFO.
TEST(Write_Profile_Failure, AFifoIsNoFileToWrite)
{
    Scratch_Dir dir;
    ASSERT_EQ(::mkfifo(dir.Path("fifo").c_str(), 0600), 0);
    EXPECT_FALSE(Write_Profile_String(dir.Path("fifo"), "Skins", "Langue", "EN"));
    EXPECT_EQ(dir.Names(), std::set<std::string>{"fifo"});
}

} // namespace
