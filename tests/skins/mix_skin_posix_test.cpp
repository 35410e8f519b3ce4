// The mix where only POSIX file systems can refuse it: a directory its
// owner may not write.
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "skins/mix.h"
#include "support/test_files.h"

#include "mix_skin_fixture.h"

using test_support::Entries_Below;
using test_support::Write_File;

namespace {

using mix_skin_suites::Mix_Skin_Sources;
using skins::Mix_Skin;

TEST_F(Mix_Skin_Sources, ReadOnlyDirectoryIsLeftAsItWas)
{
    if (test_support::Running_As_Root())
        GTEST_SKIP() << "root writes into read-only directories";
    Write_File(dir.Path("New.ini"), "old ini");
    Write_File(dir.Path("New.msk"), "old\r\n");
    const std::set<std::string> before = Entries_Below(dir.Path());
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);

    int yields = 0;
    Mix_Skin(dir.Path(), "Top", "Bot", "New", [&] { ++yields; });

    EXPECT_EQ(yields, 1);
    EXPECT_EQ(Entries_Below(dir.Path()), before);
    EXPECT_EQ(Made(".ini"), "old ini");
}

} // namespace
