// The save check where only POSIX file systems can try it: links, FIFOs, and
// names that differ in letter case alone.
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "save_check_fixture.h"

namespace {

using namespace save_check_suites;

void Make_Dangling_Link(const std::string &path)
{
    std::filesystem::create_symlink("Nowhere", path);
}

void Make_Fifo(const std::string &path)
{
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}

const Check_Case Cases[] = {
    {"names compare exactly", {{File, "new1.bmp"}, {File, "New 2.bmp"}, {File, "NEW3.BMP"}}, "New", std::nullopt},
    {"a link to nothing",
     {{Make_Dangling_Link, "New3.bmp"}},
     "New",
     Reason::Name_Blocked,
     "New3.bmp",
     Blocked_By::Dangling_Link},
    {"a FIFO", {{Make_Fifo, "New1.bmp"}}, "New", Reason::Name_Blocked, "New1.bmp", Blocked_By::Special_File},
};

INSTANTIATE_TEST_SUITE_P(Cases, Save_Check, testing::ValuesIn(Cases));

} // namespace
