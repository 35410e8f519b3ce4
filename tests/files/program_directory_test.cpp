// The directory of the running program, found from the system's own record
// of it, and nothing when the system cannot tell.
#include <cerrno>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "files/program_directory.h"
#include "support/call_faults.h"

namespace {

// The suite itself is the running program: its file lies in the directory.
TEST(Program_Directory, HoldsTheRunningProgram)
{
    const std::string directory = files::Program_Directory();
    ASSERT_FALSE(directory.empty());
    bool found = false;
    for (const auto &entry : std::filesystem::directory_iterator(std::filesystem::u8path(directory))) {
        if (entry.path().stem() == "files_program_directory_test")
            found = true;
    }
    EXPECT_TRUE(found) << directory;
}

TEST(Program_Directory, IsEmptyWhenTheSystemCannotTell)
{
    test_support::Fail_Call(test_support::Call::Stat, 1, EACCES);
    const std::string directory = files::Program_Directory();
    test_support::Reset_Calls();
    EXPECT_EQ(directory, "");
}

} // namespace
