// Copying a file to a free name: the bytes and permission bits come along,
// and nothing that stands under the name is ever replaced.
#include <cerrno>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "files/new_file.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

using test_support::Read_File;
using test_support::Scratch_Dir;
using test_support::Write_File;

namespace {

using files::Copy_To_New_File;

TEST(Copy_To_New_File, CopiesTheBytes)
{
    Scratch_Dir dir;
    // Larger than one read, and holding every byte value.
    std::string bytes;
    for (int i = 0; i < 600 * 1024; ++i)
        bytes += static_cast<char>(i * 7 % 256);
    Write_File(dir.Path("from"), bytes);
    ASSERT_EQ(Copy_To_New_File(dir.Path("from"), dir.Path("to")), 0);
    EXPECT_EQ(Read_File(dir.Path("to")), bytes);
}

TEST(Copy_To_New_File, NeverReplacesWhatStandsUnderTheName)
{
    Scratch_Dir dir;
    Write_File(dir.Path("from"), "new");
    Write_File(dir.Path("file"), "old");
    std::filesystem::create_directory(dir.Path("directory"));
    for (const char *name : {"file", "directory"})
        EXPECT_EQ(Copy_To_New_File(dir.Path("from"), dir.Path(name)), EEXIST) << name;
    EXPECT_EQ(Read_File(dir.Path("file")), "old");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("nowhere")));
}

TEST(Copy_To_New_File, ASourceThatCannotBeReadLeavesNoCopy)
{
    Scratch_Dir dir;
    std::filesystem::create_directory(dir.Path("a directory"));
    EXPECT_EQ(Copy_To_New_File(dir.Path("missing"), dir.Path("to")), ENOENT);
    EXPECT_EQ(Copy_To_New_File(dir.Path("a directory"), dir.Path("to")), EISDIR);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("to")));
    Write_File(dir.Path("from"), "x");
    EXPECT_EQ(Copy_To_New_File(dir.Path("from"), dir.Path("no/such/dir/to")), ENOENT);
}

} // namespace
