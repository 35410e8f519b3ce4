// The skin lists follow the skins directory by themselves: skins made,
// removed or renamed by other programs show without a click, each list
// keeping its place, its scroll and the keyboard's focus, and a screen
// reader hears the lists' new state only. The directory itself removed or
// renamed away empties the lists until it returns; many relists hold no
// more memory than one.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "folder_watch_fixture.h"
#include "support/process_memory.h"
#include "support/qt_printers.h"
#include "support/skin_writer.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_button.h"

namespace {

using namespace folder_watch_suites;

// quarvel-mix, built beside the suites, as the other program.
QString Mix_Program()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral(QUARVEL_MIX_EXE));
}

int Run_Mix(const QStringList &arguments)
{
    return QProcess::execute(Mix_Program(), arguments);
}

TEST_F(FolderWatch, ASkinMadeByAnotherProgramAppearsAndEverythingElseStays)
{
    Load({"A", "C"});
    Controls().Link_Button->click();
    Click_Item(Controls().Top_List, 1);
    Controls().Name_Field->setText(QStringLiteral("Typed"));
    Controls().Top_List->setFocus();

    ASSERT_EQ(Run_Mix({"mix", Skins(), "A", "C", "B"}), 0);

    ASSERT_TRUE(Until([&] { return Count(Controls().Top_List) == 3; }));
    EXPECT_EQ(Items(Controls().Top_List), QStringList({"A", "B", "C"}));
    EXPECT_EQ(Items(Controls().Bottom_List), Items(Controls().Top_List));
    EXPECT_EQ(Row(Controls().Top_List), 2);
    EXPECT_EQ(Controls().Top_Name_Label->text(), QStringLiteral("C"));
    EXPECT_EQ(Row(Controls().Bottom_List), 2);
    EXPECT_EQ(Shown_Colour(Controls().Top_Preview), Top_Colour(1));
    EXPECT_EQ(Shown_Colour(Controls().Bottom_Preview), Bottom_Colour(1));
    EXPECT_EQ(Controls().Name_Field->text(), QStringLiteral("Typed"));
    EXPECT_TRUE(Window().Session().Linked());
    EXPECT_EQ(QApplication::focusWidget(), Controls().Top_List);
}

TEST_F(FolderWatch, ARemovedSkinGivesWayToTheNextOneAndThePreviewFollows)
{
    Load({"S0", "S1", "S2", "S3"});
    Click_Item(Controls().Top_List, 1);
    Click_Item(Controls().Bottom_List, 3);

    Remove("S1");
    Remove("S3");

    ASSERT_TRUE(Until([&] { return Count(Controls().Top_List) == 2; }));
    EXPECT_EQ(Items(Controls().Bottom_List), QStringList({"S0", "S2"}));
    EXPECT_EQ(Row(Controls().Top_List), 1); // the next one
    EXPECT_EQ(Controls().Top_Name_Label->text(), QStringLiteral("S2"));
    EXPECT_EQ(Shown_Colour(Controls().Top_Preview), Top_Colour(2));
    EXPECT_EQ(Row(Controls().Bottom_List), 1); // the last one
    EXPECT_EQ(Controls().Bottom_Name_Label->text(), QStringLiteral("S2"));
    EXPECT_EQ(Shown_Colour(Controls().Bottom_Preview), Bottom_Colour(2));
}

TEST_F(FolderWatch, ARenamedSkinStaysChosenUnderItsNewName)
{
    Load({"S0", "S1", "S2"});
    Click_Item(Controls().Top_List, 1);

    for (const char *suffix : skins::Skin_Suffixes) {
        if (fs::exists(Skin_File(QStringLiteral("S1") + suffix)))
            fs::rename(Skin_File(QStringLiteral("S1") + suffix), Skin_File(QStringLiteral("S1b") + suffix));
    }

    ASSERT_TRUE(Until([&] { return Item(Controls().Top_List, 1) == QStringLiteral("S1b"); }));
    EXPECT_EQ(Row(Controls().Top_List), 1);
    EXPECT_EQ(Controls().Top_Name_Label->text(), QStringLiteral("S1b"));
    EXPECT_EQ(Shown_Colour(Controls().Top_Preview), Top_Colour(1));
}

// The selected skin shows as far below the list's top as it did, whatever
// came or went above it.
TEST_F(FolderWatch, EachListStaysScrolledAroundItsSkin)
{
    QStringList names;
    for (int i = 0; i < 60; ++i)
        names.append(QStringLiteral("S%1").arg(i + 10));
    Load(names);
    QListView *list = Controls().Top_List;
    list->scrollTo(list->model()->index(37, 0), QAbstractItemView::PositionAtTop);
    Click_Item(list, 40);
    ASSERT_EQ(list->indexAt(QPoint(0, 0)).row(), 37);

    for (const char *name : {"A1", "A2", "A3", "A4"})
        Make_Skin(Skins(), name, 0);
    Remove("S11");

    ASSERT_TRUE(Until([&] { return Count(list) == 63; }));
    EXPECT_EQ(Row(list), 43);
    EXPECT_EQ(Controls().Top_Name_Label->text(), QStringLiteral("S50"));
    EXPECT_EQ(list->indexAt(QPoint(0, 0)).row(), 40);
}

// Unpacking a thousand skins relists once, after the last file. The files
// are all written before the window next looks at its events; each skin is
// its bottom picture alone, which lists it (under Wine every file written
// costs a round trip to its server).
TEST_F(FolderWatch, ABurstOfAThousandSkinsIsOneRelist)
{
    Load({"S0"});
    QSignalSpy relists(Controls().Top_List->model(), &QAbstractItemModel::modelReset);
    for (int i = 0; i < 1000; ++i) {
        const test_support::Skin_Files bottom_only{"Unpacked_" + std::to_string(1000 + i),
                                                   std::nullopt,
                                                   std::string("bottom picture"),
                                                   std::nullopt,
                                                   std::nullopt,
                                                   std::nullopt};
        ASSERT_TRUE(test_support::Write_Skin_Files(Std(Skins()), bottom_only));
    }

    ASSERT_TRUE(Until([&] { return Count(Controls().Top_List) == 1001; }));
    QTest::qWait(Settle_Ms);
    EXPECT_EQ(relists.count(), 1);
    EXPECT_EQ(Controls().Top_Name_Label->text(), QStringLiteral("S0"));
}

// Where the file system tells nothing (a network share), the window lists
// again as it is activated.
TEST_F(FolderWatch, ActivatingTheWindowListsAgain)
{
    Load({"S0"});
    Make_Skin(Skins(), "S1", 1);
    QEvent activated(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activated);

    EXPECT_EQ(Items(Controls().Top_List), QStringList({"S0", "S1"}));
}

// Files that are no skin's bottom picture change nothing in the lists.
TEST_F(FolderWatch, OtherFilesLeaveTheListsAlone)
{
    Load({"S0", "S1"});
    Click_Item(Controls().Top_List, 1);
    QSignalSpy relists(Controls().Top_List->model(), &QAbstractItemModel::modelReset);

    Write_Bytes(Skins() + "/notes.txt", "notes");
    Write_Bitmap(Skins() + "/S51.bmp", Top_Colour(5));
    QTest::qWait(Settle_Ms);

    EXPECT_EQ(relists.count(), 0);
    EXPECT_EQ(Row(Controls().Top_List), 1);
}

TEST_F(FolderWatch, ARemovedDirectoryEmptiesTheListsAndItsReturnFillsThem)
{
    Load({"S0", "S1"});
    Click_Item(Controls().Top_List, 1);

    fs::remove_all(Std(Skins()));
    ASSERT_TRUE(Until([&] { return Count(Controls().Top_List) == 0; }));
    EXPECT_EQ(Count(Controls().Bottom_List), 0);
    EXPECT_EQ(Controls().Top_Name_Label->text(), QString());
    EXPECT_EQ(Controls().Bottom_Name_Label->text(), QString());

    fs::create_directory(Std(Skins()));
    Make_Skin(Skins(), "S1", 1);
    Make_Skin(Skins(), "S2", 2);
    ASSERT_TRUE(Until([&] { return Count(Controls().Top_List) == 2; }));
    EXPECT_EQ(Row(Controls().Top_List), 0);
    EXPECT_EQ(Controls().Top_Name_Label->text(), QStringLiteral("S1"));
    EXPECT_EQ(Shown_Colour(Controls().Top_Preview), Top_Colour(1));
}

TEST_F(FolderWatch, ADirectoryRenamedAwayEmptiesTheListsAndItsReturnFillsThem)
{
    Load({"S0", "S1"});
    const std::string skins = Std(Skins());
    fs::rename(skins, skins + "_away");
    ASSERT_TRUE(Until([&] { return Count(Controls().Top_List) == 0; }));
    Make_Skin(QString::fromStdString(skins + "_away"), "S2", 2);

    fs::rename(skins + "_away", skins);
    ASSERT_TRUE(Until([&] { return Count(Controls().Top_List) == 3; }));
    EXPECT_EQ(Shown_Colour(Controls().Top_Preview), Top_Colour(0));
}

// A relist frees the catalogue it replaces: after a thousand of them the
// window holds what it held after the first.
TEST_F(FolderWatch, AThousandRelistsHoldNoMoreMemoryThanOne)
{
    Load({"S0", "S1"});
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(test_support::Write_Skin_Files(Std(Skins()), {"Many_" + std::to_string(i)}));
    const QString extra = Skins() + "/Extra2.bmp";
    const auto relist = [&](int n) {
        if (n % 2 == 0)
            Write_Bitmap(extra, Bottom_Colour(3));
        else
            fs::remove(Std(extra));
        Window().Session().Relist_Catalogue();
        QApplication::processEvents();
    };
    relist(0);
    relist(1);
    const std::size_t after_first = test_support::Heap_Or_Resident_Bytes();
    for (int n = 2; n < 1000; ++n)
        relist(n);

    EXPECT_EQ(Count(Controls().Top_List), 1002);
    EXPECT_LT(test_support::Heap_Or_Resident_Bytes(), after_first + 4 * 1024 * 1024);
}

// Saves from the window while another program makes skins: every save
// whole, every skin listed, the last saved one chosen in both lists.
TEST_F(FolderWatch, SavesWhileAnotherProgramMakesSkins)
{
    Load({"S0", "S1"});
    int made = 0;
    QProcess other;
    const auto make_next = [&] {
        other.start(Mix_Program(), {"mix", Skins(), "S0", "S1", QStringLiteral("Other_%1").arg(++made)});
    };
    QObject::connect(&other, &QProcess::finished, &other, [&] {
        if (made < 8)
            make_next();
    });
    make_next();

    QStringList saved;
    for (int i = 1; i <= 3; ++i) {
        saved.append(QStringLiteral("Saved_%1").arg(i));
        Controls().Name_Field->setText(saved.back());
        fixture.answers.push_back(QMessageBox::Yes);
        QTest::mouseClick(Controls().Save_Button, Qt::LeftButton);
        QTest::qWait(100);
    }

    ASSERT_TRUE(Until([&] { return made == 8 && other.state() == QProcess::NotRunning; }));
    ASSERT_TRUE(Until([&] { return Count(Controls().Top_List) == 2 + 8 + 3; }));
    EXPECT_EQ(fixture.messages.size(), 3u) << "the questions only";
    for (const QString &name : saved) {
        for (const char *suffix : skins::Skin_Suffixes)
            EXPECT_TRUE(fs::exists(Skin_File(name + suffix))) << Std(name) << suffix;
    }
    EXPECT_EQ(Controls().Top_Name_Label->text(), saved.back());
    EXPECT_EQ(Item(Controls().Bottom_List, Row(Controls().Bottom_List)), saved.back());
}

// What assistive tools are told follows the lists' model: a relist resets
// it once, however many skins came, rather than telling of each row, and
// each list's new selection follows.
TEST_F(FolderWatch, AScreenReaderIsToldTheListsNewStateOnly)
{
    Load({"S0", "S1"});
    Controls().Top_List->setFocus();
    const QAbstractItemModel *model = Controls().Top_List->model();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

    for (int i = 0; i < 200; ++i)
        Make_Skin(Skins(), QStringLiteral("T%1").arg(i), 0);
    Remove("S1");

    ASSERT_TRUE(Until([&] { return Count(Controls().Top_List) == 201; }));
    QTest::qWait(Settle_Ms);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserted.count() + removed.count() + changed.count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), Controls().Top_List);
    EXPECT_EQ(Row(Controls().Top_List), 0);
}

} // namespace
