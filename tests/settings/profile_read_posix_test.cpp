// Reading a profile where POSIX alone can try it: FIFOs and permission bits.
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "settings/profile.h"
#include "support/permissions_posix.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

using test_support::Scratch_Dir;

using settings::Read_Profile_String;

namespace {

using namespace std::string_literals;

// Opening a FIFO for reading normally blocks until a writer opens the other end. No one does here,
// so a reader that waited would hang the test instead of failing it.
TEST(Read_Profile_Unreadable, FifoGivesTheDefaultWithoutWaiting)
{
    Scratch_Dir dir;
    const std::string path = dir.Path("t.ini");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(Read_Profile_String(path, "Skins", "A", "d"), "d");
}

// The file does hold A=1, so getting "d" shows that the refusal to open it led to the default.
// Root passes over permission bits, hence the skip.
TEST(Read_Profile_Unreadable, NoReadPermissionGivesTheDefault)
{
    if (test_support::Running_As_Root())
        GTEST_SKIP() << "root reads any file";
    Scratch_Dir dir;
    const std::string path = dir.Write("t.ini", "[Skins]\nA=1\n");
    ::chmod(path.c_str(), 0);
    EXPECT_EQ(Read_Profile_String(path, "Skins", "A", "d"), "d");
}

} // namespace
