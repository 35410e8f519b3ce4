// The drive picker and the directory picker of the directory chooser.
#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "pickers_fixture.h"
#include "support/qt_printers.h"
#include "support/system_root.h"

namespace {

using namespace pickers_suites;
using test_support::Below_Root;
using test_support::Root_Path;
using test_support::Root_Text;

// ---------------------------------------------------------------- drives

struct Drive_Of_Case {
    const char *path;
    const char *expected;
};

class DriveOfTest : public ::testing::TestWithParam<Drive_Of_Case>
{
};

TEST_P(DriveOfTest, PicksLongestMountPointByWholeComponents)
{
    const QStringList drives{"/", "/home", "/home2", "/mnt/usb"};
    EXPECT_EQ(ui::Drive_Picker::Drive_Of(GetParam().path, drives), QString(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DriveOfTest,
    ::testing::Values(Drive_Of_Case{"/", "/"}, Drive_Of_Case{"/etc/skins", "/"}, Drive_Of_Case{"/home", "/home"},
                      Drive_Of_Case{"/home/", "/home"}, Drive_Of_Case{"/home/user/skins", "/home"},
                      Drive_Of_Case{"/home2/skins", "/home2"}, Drive_Of_Case{"/homework", "/"},
                      Drive_Of_Case{"/mnt/usbkey", "/"}, Drive_Of_Case{"/mnt/usb/x", "/mnt/usb"},
                      Drive_Of_Case{"/home/user/./", "/home"}, Drive_Of_Case{"/mnt/usb/../../home2/a", "/home2"},
                      Drive_Of_Case{"/home/../etc", "/"}, Drive_Of_Case{"/../home/a", "/home"},
                      Drive_Of_Case{"", ""}, Drive_Of_Case{"home/user", ""}, Drive_Of_Case{"./home", ""}));

TEST(DriveOf, NoneWhenNoDriveHoldsThePath)
{
    EXPECT_EQ(ui::Drive_Picker::Drive_Of("/etc", {"/home", "/mnt/usb"}), QString());
    EXPECT_EQ(ui::Drive_Picker::Drive_Of("/etc", {}), QString());
}

TEST(DriveOf, ReturnsTheDriveAsListed)
{
    EXPECT_EQ(ui::Drive_Picker::Drive_Of("/home/a", {"/", "/home/"}), QString("/home/"));
}

TEST_F(DrivePickerTest, StartsOnTheRoot)
{
    EXPECT_EQ(picker.Drive(), Root_Path());
}

TEST_F(DrivePickerTest, SetDriveAnnouncesOnlyRealChanges)
{
    QSignalSpy spy(&picker, &ui::Drive_Picker::Drive_Changed);

    EXPECT_TRUE(picker.Set_Drive(mount_point + "/skins/not/there"));
    EXPECT_EQ(picker.Drive(), mount_point);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), mount_point);

    EXPECT_TRUE(picker.Set_Drive(mount_point));
    EXPECT_EQ(spy.count(), 1);

    EXPECT_TRUE(picker.Set_Drive(Root_Path()));
    EXPECT_EQ(picker.Drive(), Root_Path());
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toString(), Root_Path());
}

TEST_F(DrivePickerTest, RefusesEmptyAndRelativePaths)
{
    ASSERT_TRUE(picker.Set_Drive(mount_point));
    QSignalSpy spy(&picker, &ui::Drive_Picker::Drive_Changed);
    for (const char *bad : {"", "relative", "relative/path", "."}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(picker.Set_Drive(bad));
        EXPECT_EQ(picker.Drive(), mount_point);
    }
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(DrivePickerTest, UserChoiceAnnouncesTheDrive)
{
    QSignalSpy spy(&picker, &ui::Drive_Picker::Drive_Changed);
    QTest::keyClick(&picker, Qt::Key_End);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), mount_point);
    EXPECT_EQ(picker.Drive(), mount_point);
}

// ------------------------------------------------------------ directories

TEST_F(DirPickerTest, ListsAncestorsThenSortedVisibleSubdirectories)
{
    ASSERT_TRUE(picker.Set_Path(root));
    EXPECT_EQ(picker.Path(), root);

    const int depth = Below_Root(root).size();
    const QStringList expected = QStringList{Root_Text()} + Below_Root(root) + QStringList{"Alpha", "beta", "gamma"};
    ASSERT_EQ(Texts(picker), expected);

    for (int row = 0; row < picker.count(); ++row) {
        const QListWidgetItem *entry = picker.item(row);
        SCOPED_TRACE(entry->text().toStdString());
        EXPECT_EQ(entry->data(ui::Directory_Picker::Level_Role).toInt(), std::min(row, depth + 1));
        const QString path = entry->data(ui::Directory_Picker::Path_Role).toString();
        EXPECT_TRUE(QFileInfo(path).isDir());
        EXPECT_EQ(QFileInfo(path).fileName(), row == 0 ? QString() : entry->text());
    }
    EXPECT_EQ(picker.item(0)->data(ui::Directory_Picker::Path_Role).toString(), Root_Path());
    EXPECT_EQ(picker.currentItem(), Item_For(root));
    EXPECT_EQ(picker.currentRow(), depth);
}

TEST_F(DirPickerTest, SortsWithoutRegardToCase)
{
    const QString dir = root + "/cases";
    for (const char *name : {"b", "A", "c", "_x", "B2"})
        ASSERT_TRUE(QDir(dir).mkpath(name));
    ASSERT_TRUE(picker.Set_Path(dir));
    const QStringList listed = Texts(picker).mid(Below_Root(dir).size() + 1);
    EXPECT_EQ(listed, (QStringList{"_x", "A", "b", "B2", "c"}));
}

TEST_F(DirPickerTest, OddNamesOpen)
{
    for (const QString &name :
         {QString("with space"), QString("Thème été"), QString("-dash"), QString("#hash"), QString("semi;colon")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_NO_FATAL_FAILURE(Make_And_Open(name));
        EXPECT_EQ(picker.Path(), root + "/" + name);
    }
}

TEST_F(DirPickerTest, RootIsOneItemShownAsTheSystemSpellsIt)
{
    ASSERT_TRUE(picker.Set_Path(Root_Path()));
    EXPECT_EQ(picker.Path(), Root_Path());
    EXPECT_EQ(picker.currentRow(), 0);
    ASSERT_GE(picker.count(), 1);
    EXPECT_EQ(picker.item(0)->text(), Root_Text());
    for (int row = 1; row < picker.count(); ++row) {
        const QListWidgetItem *entry = picker.item(row);
        EXPECT_EQ(entry->data(ui::Directory_Picker::Level_Role).toInt(), 1);
        EXPECT_EQ(entry->data(ui::Directory_Picker::Path_Role).toString(), Root_Path() + entry->text());
    }
}

// Filled while hidden, as the directory chooser is at start: the opened
// directory still comes into view, with its folder icon, once shown.
TEST_F(DirPickerTest, FilledWhileHiddenShowsTheOpenedDirectoryWhenShown)
{
    QString deep = root;
    for (int level = 0; level < 40; ++level)
        deep += "/level" + QString::number(level);
    ASSERT_TRUE(QDir().mkpath(deep));
    picker.resize(300, 120);
    ASSERT_TRUE(picker.Set_Path(deep));

    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));

    QListWidgetItem *opened = Item_For(deep);
    ASSERT_NE(opened, nullptr);
    const QRect place = picker.visualItemRect(opened);
    EXPECT_GE(place.top(), 0);
    EXPECT_LE(place.bottom(), picker.viewport()->height()) << "the opened directory is scrolled out of view";
    EXPECT_FALSE(opened->icon().pixmap(16, 16).isNull());
}

TEST_F(DirPickerTest, OpensTheTidyFormOfAPath)
{
    const QString beta = root + "/beta";
    const QString above_root = Root_Path() + "../../" + Below_Root(root).join('/') + "/beta";
    for (const QString &given : {root + "/Alpha/../beta/", root + "//beta/.", above_root, beta + "/"}) {
        SCOPED_TRACE(given.toStdString());
        ASSERT_TRUE(picker.Set_Path(Root_Path()));
        EXPECT_TRUE(picker.Set_Path(given));
        EXPECT_EQ(picker.Path(), beta);
        EXPECT_EQ(picker.currentItem()->data(ui::Directory_Picker::Path_Role).toString(), beta);
    }
    EXPECT_TRUE(picker.Set_Path(Root_Path() + ".."));
    EXPECT_EQ(picker.Path(), Root_Path());
}

TEST_F(DirPickerTest, RefusesWhatCannotBeOpenedAndKeepsItsState)
{
    ASSERT_TRUE(picker.Set_Path(root));
    picker.setCurrentRow(picker.count() - 1);
    const QStringList before = Texts(picker);
    QSignalSpy spy(&picker, &ui::Directory_Picker::Path_Changed);

    for (const QString &bad : {QString(), QString("relative/dir"), QString("beta"), root + "/missing",
                               root + "/notes.txt", root + "/notes.txt/x"}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_FALSE(picker.Set_Path(bad));
        EXPECT_EQ(picker.Path(), root);
        EXPECT_EQ(Texts(picker), before);
        EXPECT_EQ(picker.currentRow(), picker.count() - 1);
    }
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(DirPickerTest, ReopeningTheSameDirectoryRefreshesWithoutAnnouncing)
{
    ASSERT_TRUE(picker.Set_Path(root));
    QSignalSpy spy(&picker, &ui::Directory_Picker::Path_Changed);
    ASSERT_TRUE(QDir(root).mkdir("delta"));
    ASSERT_TRUE(picker.Set_Path(root));
    EXPECT_NE(Item_For(root + "/delta"), nullptr);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(DirPickerTest, SingleClickOnlyHighlights)
{
    Show_On(root);
    QSignalSpy spy(&picker, &ui::Directory_Picker::Path_Changed);
    Click(root + "/gamma");
    EXPECT_EQ(picker.currentItem(), Item_For(root + "/gamma"));
    EXPECT_EQ(picker.Path(), root);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(DirPickerTest, DoubleClickOpensTheDirectory)
{
    Show_On(root);
    QSignalSpy spy(&picker, &ui::Directory_Picker::Path_Changed);
    Double_Click(root + "/beta");
    const QString beta = root + "/beta";
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), beta);
    EXPECT_EQ(picker.Path(), beta);
    EXPECT_EQ(picker.currentItem(), Item_For(beta));
    EXPECT_NE(Item_For(beta + "/inner"), nullptr);
    EXPECT_EQ(Item_For(root + "/gamma"), nullptr);
}

TEST_F(DirPickerTest, DoubleClickOnAnAncestorGoesUp)
{
    Show_On(root + "/beta/inner");
    const QString parent = QFileInfo(root).path();
    Double_Click(parent);
    EXPECT_EQ(picker.Path(), parent);
    EXPECT_EQ(picker.currentItem(), Item_For(parent));
    EXPECT_NE(Item_For(root), nullptr);
}

TEST_F(DirPickerTest, EnterOpensTheHighlightedDirectory)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        Show_On(root);
        picker.setFocus();
        Click(root + "/gamma");
        QSignalSpy spy(&picker, &ui::Directory_Picker::Path_Changed);
        QTest::keyClick(&picker, key);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(picker.Path(), root + "/gamma");
    }
}

TEST_F(DirPickerTest, ArrowKeysOnlyHighlight)
{
    Show_On(root);
    picker.setFocus();
    QTest::keyClick(&picker, Qt::Key_Down);
    EXPECT_EQ(picker.currentItem(), Item_For(root + "/Alpha"));
    EXPECT_EQ(picker.Path(), root);
}

TEST_F(DirPickerTest, OpeningAVanishedDirectoryChangesNothing)
{
    Show_On(root);
    const QString beta = root + "/beta";
    Click(beta);
    ASSERT_TRUE(QDir(beta).removeRecursively());
    const QStringList before = Texts(picker);
    QSignalSpy spy(&picker, &ui::Directory_Picker::Path_Changed);

    QTest::keyClick(&picker, Qt::Key_Return);
    Double_Click(beta);

    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(picker.Path(), root);
    EXPECT_EQ(Texts(picker), before);
    EXPECT_EQ(picker.currentItem(), Item_For(beta));
}

} // namespace
