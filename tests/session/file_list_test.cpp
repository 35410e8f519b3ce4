// The listing behind the catalogue: it falls back to the directory it last
// listed, the working directory at first.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "session/file_list.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"
#include "support/skin_writer.h"

using test_support::Scratch_Dir;

namespace {

using test_support::Skin_Files;

TEST(File_List, StartsOnTheWorkingDirectory)
{
    Scratch_Dir here;
    ASSERT_TRUE(test_support::Write_Skin_Files(here.Path(), Skin_Files{"Here"}));
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(here.Path());
    session::File_List list;
    std::filesystem::current_path(before);

    EXPECT_EQ(list.Skin_Names(here.Path("missing")), std::vector<std::string>{"Here"});
}

TEST(File_List, KeepsTheDirectoryListedLastAndGivesNothingOnceItVanished)
{
    session::File_List list;
    {
        Scratch_Dir listed;
        ASSERT_TRUE(test_support::Write_Skin_Files(listed.Path(), Skin_Files{"One"}));
        ASSERT_EQ(list.Skin_Names(listed.Path()), std::vector<std::string>{"One"});
        EXPECT_EQ(list.Skin_Names("/no/such/skins"), std::vector<std::string>{"One"});
        EXPECT_EQ(list.Directory(), listed.Path());
    }
    EXPECT_TRUE(list.Skin_Names("/no/such/skins").empty());
}

} // namespace
