// Atomic_Replace where Windows alone can try it: a target marked read-only.
#include <windows.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "files/atomic_replace.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

using test_support::Entries_Below;
using test_support::Read_File;
using test_support::Scratch_Dir;
using test_support::Write_File;

namespace {

// The read-only attribute on a file, taken off again at the end so that the
// scratch directory can be removed.
class Read_Only_Attribute
{
public:
    explicit Read_Only_Attribute(const std::string &path) : path_(std::filesystem::u8path(path))
    {
        set_ = ::SetFileAttributesW(path_.c_str(), FILE_ATTRIBUTE_READONLY);
    }
    ~Read_Only_Attribute() { ::SetFileAttributesW(path_.c_str(), FILE_ATTRIBUTE_NORMAL); }
    Read_Only_Attribute(const Read_Only_Attribute &) = delete;
    Read_Only_Attribute &operator=(const Read_Only_Attribute &) = delete;

    bool Set() const { return set_; }

private:
    std::filesystem::path path_;
    bool set_ = false;
};

TEST(Atomic_Replace, AReadOnlyTargetIsRefusedAndKept)
{
    Scratch_Dir dir;
    Write_File(dir.Path("Target"), "old");
    const Read_Only_Attribute read_only(dir.Path("Target"));
    ASSERT_TRUE(read_only.Set());

    {
        files::Atomic_Replace file(dir.Path("Target"));
        file.Write("new");
        EXPECT_EQ(file.Commit(), EACCES);
        EXPECT_FALSE(file.Installed());
    }
    EXPECT_EQ(Read_File(dir.Path("Target")), "old");
    EXPECT_EQ(Entries_Below(dir.Path()), std::set<std::string>{"Target"});
}

} // namespace
