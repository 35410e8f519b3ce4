// The skins directory made unreadable by its mode while the window watches
// it, and readable again; a skins directory whose path is not UTF-8.
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "folder_watch_fixture.h"
#include "support/permissions_posix.h"
#include "support/qt_printers.h"
#include "support/skin_writer.h"
#include "ui/widgets/label.h"

namespace {

using namespace folder_watch_suites;

// The lists empty, as for a directory that cannot be listed, and fill again
// once it can.
TEST_F(FolderWatch, AnUnreadableDirectoryEmptiesTheListsUntilItIsReadableAgain)
{
    if (test_support::Running_As_Root())
        GTEST_SKIP() << "root reads any directory";
    Load({"S0", "S1"});
    const std::string skins = Std(Skins());
    ASSERT_EQ(::chmod(skins.c_str(), 0), 0);
    const bool emptied = Until([&] { return Count(Controls().Top_List) == 0; });
    ::chmod(skins.c_str(), 0700);
    ASSERT_TRUE(emptied);
    EXPECT_EQ(Controls().Top_Name_Label->text(), QString());

    ASSERT_TRUE(Until([&] { return Count(Controls().Top_List) == 2; }));
    EXPECT_EQ(Controls().Top_Name_Label->text(), QStringLiteral("S0"));
}

// The watch takes the path's bytes as the listing does: skins made there
// show, and the directory's removal empties the lists.
TEST_F(FolderWatch, ADirectoryWhosePathIsNotUtf8IsWatched)
{
    const std::string odd = fixture.Program_Directory() + "/Sk\xff";
    ASSERT_TRUE(std::filesystem::create_directory(odd));
    ASSERT_TRUE(test_support::Write_Skin_Files(odd, {"S0"}));
    Window().Session().Set_Directory(odd);
    Window().Session().Reload_Catalogue();
    ASSERT_EQ(Count(Controls().Top_List), 1);

    ASSERT_TRUE(test_support::Write_Skin_Files(odd, {"S1"}));
    ASSERT_TRUE(Until([&] { return Count(Controls().Top_List) == 2; }));
    std::filesystem::remove_all(odd);
    ASSERT_TRUE(Until([&] { return Count(Controls().Top_List) == 0; }));
}

} // namespace
