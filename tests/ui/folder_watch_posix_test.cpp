// The skins directory made unreadable or renamed away while the window
// watches it, and back; and the memory of many relists.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include <QApplication>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

#include "support/permissions_posix.h"
#include "support/process_memory.h"
#include "support/qt_printers.h"
#include "support/skin_writer.h"
#include "ui/preview_skins.h"
#include "ui/widgets/label.h"

namespace {

namespace fs = std::filesystem;
using namespace preview_skins;

class FolderWatchPosix : public ::testing::Test
{
protected:
    FolderWatchPosix()
    {
        Make_Skin(Skins(), "S0", 0);
        Make_Skin(Skins(), "S1", 1);
        window->Session().Reload_Catalogue();
    }

    QString Skins() const { return QString::fromStdString(fixture.Skins_Directory()); }
    QListView *Top_List() { return Controls_Of(window).Top_List; }

    static bool Until(const std::function<bool()> &done) { return QTest::qWaitFor(done, 30000); }

    test_support::Skin_Window fixture{{}};
    ui::Skinner *window = &fixture.Window();
};

// The lists empty, as for a directory that cannot be listed, and fill again
// once it can.
TEST_F(FolderWatchPosix, AnUnreadableDirectoryEmptiesTheListsUntilItIsReadableAgain)
{
    if (test_support::Running_As_Root())
        GTEST_SKIP() << "root reads any directory";
    const std::string skins = Std(Skins());
    ASSERT_EQ(::chmod(skins.c_str(), 0), 0);
    const bool emptied = Until([&] { return Count(Top_List()) == 0; });
    ::chmod(skins.c_str(), 0700);
    ASSERT_TRUE(emptied);
    EXPECT_EQ(Controls_Of(window).Top_Name_Label->text(), QString());

    ASSERT_TRUE(Until([&] { return Count(Top_List()) == 2; }));
    EXPECT_EQ(Controls_Of(window).Top_Name_Label->text(), QStringLiteral("S0"));
}

TEST_F(FolderWatchPosix, ADirectoryRenamedAwayEmptiesTheListsAndItsReturnFillsThem)
{
    const std::string skins = Std(Skins());
    fs::rename(skins, skins + "_away");
    ASSERT_TRUE(Until([&] { return Count(Top_List()) == 0; }));
    Make_Skin(QString::fromStdString(skins + "_away"), "S2", 2);

    fs::rename(skins + "_away", skins);
    ASSERT_TRUE(Until([&] { return Count(Top_List()) == 3; }));
    EXPECT_EQ(Shown_Colour(Controls_Of(window).Top_Preview), Top_Colour(0));
}

// A relist frees the catalogue it replaces: after a thousand of them the
// window holds what it held after the first.
TEST_F(FolderWatchPosix, AThousandRelistsHoldNoMoreMemoryThanOne)
{
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(test_support::Write_Skin_Files(Std(Skins()), {"Many_" + std::to_string(i)}));
    const std::string extra = Std(Skins() + "/Extra2.bmp");
    const auto relist = [&](int n) {
        if (n % 2 == 0)
            Write_Bitmap(QString::fromStdString(extra), Bottom_Colour(3));
        else
            fs::remove(extra);
        window->Session().Relist_Catalogue();
        QApplication::processEvents();
    };
    relist(0);
    relist(1);
    const std::size_t after_first = test_support::Heap_Or_Resident_Bytes();
    for (int n = 2; n < 1000; ++n)
        relist(n);

    EXPECT_EQ(Count(Top_List()), 1002);
    EXPECT_LT(test_support::Heap_Or_Resident_Bytes(), after_first + 4 * 1024 * 1024);
}

} // namespace
