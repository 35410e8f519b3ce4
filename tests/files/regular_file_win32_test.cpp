// Open_Regular_File and Read_Whole_File where Windows alone can try them: the
// console, and names that have no UTF-16 form.
#include <windows.h>

#include <cerrno>

#include <gtest/gtest.h>

#include "files/regular_file.h"
#include "support/scratch_dir.h"

namespace {

// The console, when the suite has one (under CTest it has none, and the name
// then opens nothing): never read as a file.
TEST(Read_Whole_File, TheConsoleIsNoFile)
{
    const int console_error = files::Read_Whole_File("CONIN$", 10).error;
    if (::GetConsoleCP() != 0) {
        EXPECT_EQ(console_error, EINVAL);
    } else {
        EXPECT_NE(console_error, 0);
    }
}

TEST(Open_Regular_File, NamesThatAreNotUnicodeAreRefused)
{
    test_support::Scratch_Dir dir;
    EXPECT_EQ(files::Open_Regular_File(dir.Path("\xc3")).error, EINVAL);
    EXPECT_EQ(files::Open_Regular_File(dir.Path("\xed\xa0\x80")).error, EINVAL) << "an encoded surrogate";
}

} // namespace
