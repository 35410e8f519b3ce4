// The drive picker and the directory picker of the directory chooser.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/scratch_dir.h"
#include "support/window_controls.h"
#include "ui/widgets/directory_picker.h"
#include "ui/widgets/drive_picker.h"

using test_support::Scratch_Dir;

namespace {

// ---------------------------------------------------------------- drives

struct Drive_Of_Case
{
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
    ::testing::Values(Drive_Of_Case{"/", "/"}, Drive_Of_Case{"/etc/skins", "/"},
                      Drive_Of_Case{"/home", "/home"}, Drive_Of_Case{"/home/", "/home"},
                      Drive_Of_Case{"/home/user/skins", "/home"},
                      Drive_Of_Case{"/home2/skins", "/home2"}, Drive_Of_Case{"/homework", "/"},
                      Drive_Of_Case{"/mnt/usbkey", "/"}, Drive_Of_Case{"/mnt/usb/x", "/mnt/usb"},
                      Drive_Of_Case{"//home//user/./", "/home"},
                      Drive_Of_Case{"/mnt/usb/../../home2/a", "/home2"},
                      Drive_Of_Case{"/home/../etc", "/"}, Drive_Of_Case{"/../home/a", "/home"},
                      Drive_Of_Case{"", ""}, Drive_Of_Case{"home/user", ""},
                      Drive_Of_Case{"./home", ""}));

TEST(DriveOf, NoneWhenNoDriveHoldsThePath)
{
    EXPECT_EQ(ui::Drive_Picker::Drive_Of("/etc", {"/home", "/mnt/usb"}), QString());
    EXPECT_EQ(ui::Drive_Picker::Drive_Of("/etc", {}), QString());
}

TEST(DriveOf, ReturnsTheDriveAsListed)
{
    EXPECT_EQ(ui::Drive_Picker::Drive_Of("/home/a", {"/", "/home/"}), QString("/home/"));
}

TEST(MountedDrives, RootFirstThenHomeThenUserFileSystemsOnce)
{
    const ui::Drive_Picker picker;
    const QStringList drives = test_support::Drives(picker);
    ASSERT_GE(drives.size(), 2);
    EXPECT_EQ(drives.first(), QString("/"));
    EXPECT_EQ(drives.at(1), QDir::cleanPath(QDir::homePath()));
    const QStringList others = drives.mid(1);
    EXPECT_EQ(others.count("/"), 0);
    EXPECT_EQ(QStringList(drives).removeDuplicates(), 0);
    for (const QString &drive : others) {
        SCOPED_TRACE(drive.toStdString());
        EXPECT_TRUE(QFileInfo(drive).isDir());
        for (const char *system : {"/proc", "/sys", "/dev"}) {
            const QString place(system);
            EXPECT_FALSE(drive == place || drive.startsWith(place + '/'));
        }
    }
}

// A picker with one more drive beside the real ones: a temporary directory
// stands in for a mounted file system so that a change of drive can be shown
// on any machine.
class DrivePickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mount_point = QDir::cleanPath(QString::fromStdString(mount.Path()));
        picker.addItem(mount_point, mount_point);
    }

    Scratch_Dir mount;
    QString mount_point;
    ui::Drive_Picker picker;
};

TEST_F(DrivePickerTest, StartsOnTheRoot)
{
    EXPECT_EQ(picker.Drive(), QString("/"));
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

    EXPECT_TRUE(picker.Set_Drive("/"));
    EXPECT_EQ(picker.Drive(), QString("/"));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toString(), QString("/"));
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

QStringList texts(const QListWidget &list)
{
    QStringList result;
    for (int row = 0; row < list.count(); ++row)
        result << list.item(row)->text();
    return result;
}

QStringList components(const QString &path)
{
    return path.split('/', Qt::SkipEmptyParts);
}

// A skins tree:  root/{Alpha, beta, gamma, .hidden}/  root/notes.txt
class DirPickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = QDir::cleanPath(QString::fromStdString(temp.Path()));
        for (const char *name : {"Alpha", "beta", "gamma", ".hidden", "beta/inner"})
            ASSERT_TRUE(QDir(root).mkpath(name));
        QFile file(root + "/notes.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QListWidgetItem *Item_For(const QString &path) const
    {
        for (int row = 0; row < picker.count(); ++row)
            if (picker.item(row)->data(ui::Directory_Picker::Path_Role).toString() == path)
                return picker.item(row);
        return nullptr;
    }

    // Shown, so that the items have places for the mouse.
    void Show_On(const QString &path)
    {
        picker.resize(300, 600);
        picker.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
        ASSERT_TRUE(picker.Set_Path(path));
    }

    // Mouse input goes through the window, as the platform delivers it: a
    // double click arrives as press, release, press, release.
    QPoint Centre_Of(const QString &path) const
    {
        const QPoint in_viewport = picker.visualItemRect(Item_For(path)).center();
        return picker.viewport()->mapTo(&picker, in_viewport);
    }

    void click(const QString &path)
    {
        QTest::mouseClick(picker.windowHandle(), Qt::LeftButton, {}, Centre_Of(path));
    }

    void Double_Click(const QString &path)
    {
        QTest::mouseDClick(picker.windowHandle(), Qt::LeftButton, {}, Centre_Of(path));
    }

    Scratch_Dir temp;
    QString root;
    ui::Directory_Picker picker;
};

TEST_F(DirPickerTest, ListsAncestorsThenSortedVisibleSubdirectories)
{
    ASSERT_TRUE(picker.Set_Path(root));
    EXPECT_EQ(picker.Path(), root);

    const int depth = components(root).size();
    const QStringList expected =
        QStringList{"/"} + components(root) + QStringList{"Alpha", "beta", "gamma"};
    ASSERT_EQ(texts(picker), expected);

    for (int row = 0; row < picker.count(); ++row) {
        const QListWidgetItem *entry = picker.item(row);
        SCOPED_TRACE(entry->text().toStdString());
        EXPECT_EQ(entry->data(ui::Directory_Picker::Level_Role).toInt(), std::min(row, depth + 1));
        const QString path = entry->data(ui::Directory_Picker::Path_Role).toString();
        EXPECT_TRUE(QFileInfo(path).isDir());
        EXPECT_EQ(QFileInfo(path).fileName(), row == 0 ? QString() : entry->text());
    }
    EXPECT_EQ(picker.item(0)->data(ui::Directory_Picker::Path_Role).toString(), QString("/"));
    EXPECT_EQ(picker.currentItem(), Item_For(root));
    EXPECT_EQ(picker.currentRow(), depth);
}

TEST_F(DirPickerTest, SortsWithoutRegardToCase)
{
    const QString dir = root + "/cases";
    for (const char *name : {"b", "A", "C", "a", "_x", "B2"})
        ASSERT_TRUE(QDir(dir).mkpath(name));
    ASSERT_TRUE(picker.Set_Path(dir));
    const QStringList listed = texts(picker).mid(components(dir).size() + 1);
    EXPECT_EQ(listed, (QStringList{"_x", "A", "a", "b", "B2", "C"}));
}

TEST_F(DirPickerTest, OddNamesOpen)
{
    for (const QString &name : {QString("with space"), QString("Thème été"), QString("-dash"),
                                QString("#hash"), QString("a\\b"), QString("semi;colon")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(QDir(root).mkdir(name));
        ASSERT_TRUE(picker.Set_Path(root));
        ASSERT_NE(Item_For(root + "/" + name), nullptr);
        picker.setCurrentItem(Item_For(root + "/" + name));
        QTest::keyClick(&picker, Qt::Key_Return);
        EXPECT_EQ(picker.Path(), root + "/" + name);
    }
}

// A name that is not valid UTF-8 cannot be spelt as a path here: it shows,
// and opening it is refused like any other failure.
TEST_F(DirPickerTest, UndecodableNameIsListedAndOpeningItChangesNothing)
{
    struct Removed_At_Exit
    {
        QByteArray path;
        ~Removed_At_Exit() { ::rmdir(path.constData()); }
    } odd{QFile::encodeName(root) + "/bad\xff\xfename"};
    ASSERT_EQ(::mkdir(odd.path.constData(), 0755), 0);
    ASSERT_TRUE(picker.Set_Path(root));

    const QList<QListWidgetItem *> shown = picker.findItems("bad", Qt::MatchStartsWith);
    ASSERT_EQ(shown.size(), 1);
    picker.setCurrentItem(shown.first());
    QSignalSpy spy(&picker, &ui::Directory_Picker::Path_Changed);
    QTest::keyClick(&picker, Qt::Key_Return);
    EXPECT_EQ(picker.Path(), root);
    EXPECT_EQ(picker.currentItem(), shown.first());
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(DirPickerTest, RootIsOneItemAndItsPathIsTheSeparator)
{
    ASSERT_TRUE(picker.Set_Path("/"));
    EXPECT_EQ(picker.Path(), QString("/"));
    EXPECT_EQ(picker.currentRow(), 0);
    ASSERT_GE(picker.count(), 1);
    EXPECT_EQ(picker.item(0)->text(), QString("/"));
    for (int row = 1; row < picker.count(); ++row) {
        const QListWidgetItem *entry = picker.item(row);
        EXPECT_EQ(entry->data(ui::Directory_Picker::Level_Role).toInt(), 1);
        EXPECT_EQ(entry->data(ui::Directory_Picker::Path_Role).toString(), "/" + entry->text());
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
    for (const QString &given :
         {root + "/Alpha/../beta/", root + "//beta/.", "/../.." + root + "/beta", beta + "/"}) {
        SCOPED_TRACE(given.toStdString());
        ASSERT_TRUE(picker.Set_Path("/"));
        EXPECT_TRUE(picker.Set_Path(given));
        EXPECT_EQ(picker.Path(), beta);
        EXPECT_EQ(picker.currentItem()->data(ui::Directory_Picker::Path_Role).toString(), beta);
    }
    EXPECT_TRUE(picker.Set_Path("/.."));
    EXPECT_EQ(picker.Path(), QString("/"));
}

TEST_F(DirPickerTest, RefusesWhatCannotBeOpenedAndKeepsItsState)
{
    ASSERT_TRUE(picker.Set_Path(root));
    picker.setCurrentRow(picker.count() - 1);
    const QStringList before = texts(picker);
    QSignalSpy spy(&picker, &ui::Directory_Picker::Path_Changed);

    for (const QString &bad : {QString(), QString("relative/dir"), QString("beta"),
                               root + "/missing", root + "/notes.txt", root + "/notes.txt/x"}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_FALSE(picker.Set_Path(bad));
        EXPECT_EQ(picker.Path(), root);
        EXPECT_EQ(texts(picker), before);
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
    click(root + "/gamma");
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
        click(root + "/gamma");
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
    click(beta);
    ASSERT_TRUE(QDir(beta).removeRecursively());
    const QStringList before = texts(picker);
    QSignalSpy spy(&picker, &ui::Directory_Picker::Path_Changed);

    QTest::keyClick(&picker, Qt::Key_Return);
    Double_Click(beta);

    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(picker.Path(), root);
    EXPECT_EQ(texts(picker), before);
    EXPECT_EQ(picker.currentItem(), Item_For(beta));
}

TEST_F(DirPickerTest, UnreadableSubdirectoryIsListedButDoesNotOpen)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every directory";
    const QString locked = root + "/gamma";
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    ASSERT_TRUE(picker.Set_Path(root));
    EXPECT_NE(Item_For(locked), nullptr);
    QSignalSpy spy(&picker, &ui::Directory_Picker::Path_Changed);
    EXPECT_FALSE(picker.Set_Path(locked));
    EXPECT_EQ(picker.Path(), root);
    EXPECT_EQ(spy.count(), 0);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner);
}

} // namespace
