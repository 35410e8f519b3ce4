#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "files/atomic_replace.h"
#include "support/call_faults.h"
#include "support/scratch_dir.h"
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

TEST(Atomic_Replace, NothingChangesWithoutCommit)
{
    Scratch_Dir dir;
    Write_File(dir.Path("Target"), "old");
    {
        Atomic_Replace file(dir.Path("Target"));
        ASSERT_TRUE(file.Started());
        file.Write("new");
    }
    EXPECT_EQ(Read_File(dir.Path("Target")), "old");
    EXPECT_EQ(Entries_Below(dir.Path()), std::set<std::string>{"Target"});
}

// Written under a hidden temporary name (Windows has no unnamed files; where
// they are refused the same way is taken), the new content is gone from that
// name once committed.
TEST(Atomic_Replace, TheTemporaryNameIsGoneOnceCommitted)
{
    Scratch_Dir dir;
    Write_File(dir.Path("Target"), "old");
    test_support::Write_Under_A_Temporary_Name();
    Atomic_Replace file(dir.Path("Target"));
    test_support::Reset_Calls();
    ASSERT_TRUE(file.Started());
    file.Write(std::string(1024 * 1024, 'n'));

    EXPECT_EQ(Entries_Below(dir.Path()).size(), 2u);
    EXPECT_EQ(file.Commit(), 0);
    EXPECT_TRUE(file.Installed());
    EXPECT_EQ(Read_File(dir.Path("Target")), std::string(1024 * 1024, 'n'));
    EXPECT_EQ(Entries_Below(dir.Path()), std::set<std::string>{"Target"});
}

TEST(Atomic_Replace, TargetsThatCannotBeReplaced)
{
    Scratch_Dir dir;
    std::filesystem::create_directory(dir.Path("Folder"));

    EXPECT_EQ(Replace(dir.Path("Folder"), "new"), EISDIR);
    EXPECT_EQ(Replace(dir.Path("Gone/Target"), "new"), ENOENT);
    EXPECT_EQ(Replace(dir.Path("Cut") + std::string("\0x", 2), "new"), EINVAL);
    EXPECT_EQ(Entries_Below(dir.Path()), (std::set<std::string>{"Folder"}));
}

// A replaced file is the new one whole under the old name, whichever way the
// system put it there: over an old file or under a free name.
TEST(Atomic_Replace, ReplacesAnOldFileOrTakesAFreeName)
{
    Scratch_Dir dir;
    const std::string name = dir.Path("\xc3\x89t\xc3\xa9.msk");
    for (const char *content : {"first", "second, longer than the first", "third"}) {
        EXPECT_EQ(Replace(name, content), 0);
        EXPECT_EQ(Read_File(name), content);
    }
    EXPECT_EQ(Entries_Below(dir.Path()), std::set<std::string>{"\xc3\x89t\xc3\xa9.msk"});
}

// A file that must take a free name: whatever stands under the name by the
// time the new file goes in place (a file, a directory put there while it
// was written) stays as it was, and the new file is gone without a trace,
// written as the system writes it or under a temporary name.
TEST(Atomic_Replace, AFreeNameTakenMeanwhileIsNeverReplaced)
{
    const std::function<void(const std::string &)> takers[] = {
        [](const std::string &name) { Write_File(name, "another's"); },
        [](const std::string &name) { std::filesystem::create_directory(name); },
    };
    for (const bool temporary_name : {false, true}) {
        for (const auto &take : takers) {
            Scratch_Dir dir;
            if (temporary_name)
                test_support::Write_Under_A_Temporary_Name();
            std::filesystem::file_type before;
            {
                Atomic_Replace file(dir.Path("Target"), files::If_Taken::Refuse);
                test_support::Reset_Calls();
                ASSERT_TRUE(file.Started());
                file.Write("mine");
                take(dir.Path("Target"));
                before = std::filesystem::symlink_status(dir.Path("Target")).type();
                EXPECT_EQ(file.Commit(), EEXIST);
                EXPECT_FALSE(file.Installed());
            }
            EXPECT_EQ(std::filesystem::symlink_status(dir.Path("Target")).type(), before);
            EXPECT_NE(Read_File(dir.Path("Target")), "mine");
            EXPECT_EQ(Entries_Below(dir.Path()), std::set<std::string>{"Target"});
        }
    }
}

// Taking back a file put under a free name removes it, but not a file that
// another program has put under that name since.
TEST(Atomic_Replace, WithdrawRemovesOnlyTheFilePutInPlace)
{
    Scratch_Dir dir;
    for (const bool replaced_since : {false, true}) {
        Atomic_Replace file(dir.Path("Target"), files::If_Taken::Refuse);
        file.Write("mine");
        ASSERT_EQ(file.Commit(), 0);
        if (replaced_since) {
            Write_File(dir.Path("Other"), "another's");
            std::filesystem::rename(dir.Path("Other"), dir.Path("Target"));
        }
        EXPECT_EQ(file.Withdraw(), 0);
        EXPECT_EQ(Read_File(dir.Path("Target")),
                  replaced_since ? std::optional<std::string>("another's") : std::nullopt);
        std::filesystem::remove(dir.Path("Target"));
    }
}

} // namespace
