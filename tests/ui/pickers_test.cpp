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
#include "ui/widgets/dir_picker.h"
#include "ui/widgets/drive_picker.h"

namespace {

// ---------------------------------------------------------------- drives

struct DriveOfCase
{
    const char *path;
    const char *expected;
};

class DriveOfTest : public ::testing::TestWithParam<DriveOfCase>
{
};

TEST_P(DriveOfTest, PicksLongestMountPointByWholeComponents)
{
    const QStringList drives{"/", "/home", "/home2", "/mnt/usb"};
    EXPECT_EQ(DrivePicker::driveOf(GetParam().path, drives), QString(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DriveOfTest,
    ::testing::Values(DriveOfCase{"/", "/"}, DriveOfCase{"/etc/skins", "/"},
                      DriveOfCase{"/home", "/home"}, DriveOfCase{"/home/", "/home"},
                      DriveOfCase{"/home/user/skins", "/home"},
                      DriveOfCase{"/home2/skins", "/home2"}, DriveOfCase{"/homework", "/"},
                      DriveOfCase{"/mnt/usbkey", "/"}, DriveOfCase{"/mnt/usb/x", "/mnt/usb"},
                      DriveOfCase{"//home//user/./", "/home"},
                      DriveOfCase{"/mnt/usb/../../home2/a", "/home2"},
                      DriveOfCase{"/home/../etc", "/"}, DriveOfCase{"/../home/a", "/home"},
                      DriveOfCase{"", ""}, DriveOfCase{"home/user", ""},
                      DriveOfCase{"./home", ""}));

TEST(DriveOf, NoneWhenNoDriveHoldsThePath)
{
    EXPECT_EQ(DrivePicker::driveOf("/etc", {"/home", "/mnt/usb"}), QString());
    EXPECT_EQ(DrivePicker::driveOf("/etc", {}), QString());
}

TEST(DriveOf, ReturnsTheDriveAsListed)
{
    EXPECT_EQ(DrivePicker::driveOf("/home/a", {"/", "/home/"}), QString("/home/"));
}

TEST(MountedDrives, RootFirstThenHomeThenUserFileSystemsOnce)
{
    const QStringList drives = DrivePicker::mountedDrives();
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
        mountPoint = QDir::cleanPath(QString::fromStdString(mount.Path()));
        picker.addItem(mountPoint, mountPoint);
    }

    Scratch_Dir mount;
    QString mountPoint;
    DrivePicker picker;
};

TEST_F(DrivePickerTest, StartsOnTheRoot)
{
    EXPECT_EQ(picker.drive(), QString("/"));
}

TEST_F(DrivePickerTest, SetDriveAnnouncesOnlyRealChanges)
{
    QSignalSpy spy(&picker, &DrivePicker::driveChanged);

    EXPECT_TRUE(picker.setDrive(mountPoint + "/skins/not/there"));
    EXPECT_EQ(picker.drive(), mountPoint);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), mountPoint);

    EXPECT_TRUE(picker.setDrive(mountPoint));
    EXPECT_EQ(spy.count(), 1);

    EXPECT_TRUE(picker.setDrive("/"));
    EXPECT_EQ(picker.drive(), QString("/"));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toString(), QString("/"));
}

TEST_F(DrivePickerTest, RefusesEmptyAndRelativePaths)
{
    ASSERT_TRUE(picker.setDrive(mountPoint));
    QSignalSpy spy(&picker, &DrivePicker::driveChanged);
    for (const char *bad : {"", "relative", "relative/path", "."}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(picker.setDrive(bad));
        EXPECT_EQ(picker.drive(), mountPoint);
    }
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(DrivePickerTest, UserChoiceAnnouncesTheDrive)
{
    QSignalSpy spy(&picker, &DrivePicker::driveChanged);
    QTest::keyClick(&picker, Qt::Key_End);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), mountPoint);
    EXPECT_EQ(picker.drive(), mountPoint);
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

    QListWidgetItem *itemFor(const QString &path) const
    {
        for (int row = 0; row < picker.count(); ++row)
            if (picker.item(row)->data(DirPicker::PathRole).toString() == path)
                return picker.item(row);
        return nullptr;
    }

    // Shown, so that the items have places for the mouse.
    void showOn(const QString &path)
    {
        picker.resize(300, 600);
        picker.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
        ASSERT_TRUE(picker.setPath(path));
    }

    // Mouse input goes through the window, as the platform delivers it: a
    // double click arrives as press, release, press, release.
    QPoint centreOf(const QString &path) const
    {
        const QPoint inViewport = picker.visualItemRect(itemFor(path)).center();
        return picker.viewport()->mapTo(&picker, inViewport);
    }

    void click(const QString &path)
    {
        QTest::mouseClick(picker.windowHandle(), Qt::LeftButton, {}, centreOf(path));
    }

    void doubleClick(const QString &path)
    {
        QTest::mouseDClick(picker.windowHandle(), Qt::LeftButton, {}, centreOf(path));
    }

    Scratch_Dir temp;
    QString root;
    DirPicker picker;
};

TEST_F(DirPickerTest, ListsAncestorsThenSortedVisibleSubdirectories)
{
    ASSERT_TRUE(picker.setPath(root));
    EXPECT_EQ(picker.path(), root);

    const int depth = components(root).size();
    const QStringList expected =
        QStringList{"/"} + components(root) + QStringList{"Alpha", "beta", "gamma"};
    ASSERT_EQ(texts(picker), expected);

    for (int row = 0; row < picker.count(); ++row) {
        const QListWidgetItem *entry = picker.item(row);
        SCOPED_TRACE(entry->text().toStdString());
        EXPECT_EQ(entry->data(DirPicker::LevelRole).toInt(), std::min(row, depth + 1));
        const QString path = entry->data(DirPicker::PathRole).toString();
        EXPECT_TRUE(QFileInfo(path).isDir());
        EXPECT_EQ(QFileInfo(path).fileName(), row == 0 ? QString() : entry->text());
    }
    EXPECT_EQ(picker.item(0)->data(DirPicker::PathRole).toString(), QString("/"));
    EXPECT_EQ(picker.currentItem(), itemFor(root));
    EXPECT_EQ(picker.currentRow(), depth);
}

TEST_F(DirPickerTest, SortsWithoutRegardToCase)
{
    const QString dir = root + "/cases";
    for (const char *name : {"b", "A", "C", "a", "_x", "B2"})
        ASSERT_TRUE(QDir(dir).mkpath(name));
    ASSERT_TRUE(picker.setPath(dir));
    const QStringList listed = texts(picker).mid(components(dir).size() + 1);
    EXPECT_EQ(listed, (QStringList{"_x", "A", "a", "b", "B2", "C"}));
}

TEST_F(DirPickerTest, OddNamesOpen)
{
    for (const QString &name : {QString("with space"), QString("Thème été"), QString("-dash"),
                                QString("#hash"), QString("a\\b"), QString("semi;colon")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(QDir(root).mkdir(name));
        ASSERT_TRUE(picker.setPath(root));
        ASSERT_NE(itemFor(root + "/" + name), nullptr);
        picker.setCurrentItem(itemFor(root + "/" + name));
        QTest::keyClick(&picker, Qt::Key_Return);
        EXPECT_EQ(picker.path(), root + "/" + name);
    }
}

// A name that is not valid UTF-8 cannot be spelt as a path here: it shows,
// and opening it is refused like any other failure.
TEST_F(DirPickerTest, UndecodableNameIsListedAndOpeningItChangesNothing)
{
    struct RemovedAtExit
    {
        QByteArray path;
        ~RemovedAtExit() { ::rmdir(path.constData()); }
    } odd{QFile::encodeName(root) + "/bad\xff\xfename"};
    ASSERT_EQ(::mkdir(odd.path.constData(), 0755), 0);
    ASSERT_TRUE(picker.setPath(root));

    const QList<QListWidgetItem *> shown = picker.findItems("bad", Qt::MatchStartsWith);
    ASSERT_EQ(shown.size(), 1);
    picker.setCurrentItem(shown.first());
    QSignalSpy spy(&picker, &DirPicker::pathChanged);
    QTest::keyClick(&picker, Qt::Key_Return);
    EXPECT_EQ(picker.path(), root);
    EXPECT_EQ(picker.currentItem(), shown.first());
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(DirPickerTest, RootIsOneItemAndItsPathIsTheSeparator)
{
    ASSERT_TRUE(picker.setPath("/"));
    EXPECT_EQ(picker.path(), QString("/"));
    EXPECT_EQ(picker.currentRow(), 0);
    ASSERT_GE(picker.count(), 1);
    EXPECT_EQ(picker.item(0)->text(), QString("/"));
    for (int row = 1; row < picker.count(); ++row) {
        const QListWidgetItem *entry = picker.item(row);
        EXPECT_EQ(entry->data(DirPicker::LevelRole).toInt(), 1);
        EXPECT_EQ(entry->data(DirPicker::PathRole).toString(), "/" + entry->text());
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
    ASSERT_TRUE(picker.setPath(deep));

    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));

    QListWidgetItem *opened = itemFor(deep);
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
        ASSERT_TRUE(picker.setPath("/"));
        EXPECT_TRUE(picker.setPath(given));
        EXPECT_EQ(picker.path(), beta);
        EXPECT_EQ(picker.currentItem()->data(DirPicker::PathRole).toString(), beta);
    }
    EXPECT_TRUE(picker.setPath("/.."));
    EXPECT_EQ(picker.path(), QString("/"));
}

TEST_F(DirPickerTest, RefusesWhatCannotBeOpenedAndKeepsItsState)
{
    ASSERT_TRUE(picker.setPath(root));
    picker.setCurrentRow(picker.count() - 1);
    const QStringList before = texts(picker);
    QSignalSpy spy(&picker, &DirPicker::pathChanged);

    for (const QString &bad : {QString(), QString("relative/dir"), QString("beta"),
                               root + "/missing", root + "/notes.txt", root + "/notes.txt/x"}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_FALSE(picker.setPath(bad));
        EXPECT_EQ(picker.path(), root);
        EXPECT_EQ(texts(picker), before);
        EXPECT_EQ(picker.currentRow(), picker.count() - 1);
    }
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(DirPickerTest, ReopeningTheSameDirectoryRefreshesWithoutAnnouncing)
{
    ASSERT_TRUE(picker.setPath(root));
    QSignalSpy spy(&picker, &DirPicker::pathChanged);
    ASSERT_TRUE(QDir(root).mkdir("delta"));
    ASSERT_TRUE(picker.setPath(root));
    EXPECT_NE(itemFor(root + "/delta"), nullptr);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(DirPickerTest, SingleClickOnlyHighlights)
{
    showOn(root);
    QSignalSpy spy(&picker, &DirPicker::pathChanged);
    click(root + "/gamma");
    EXPECT_EQ(picker.currentItem(), itemFor(root + "/gamma"));
    EXPECT_EQ(picker.path(), root);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(DirPickerTest, DoubleClickOpensTheDirectory)
{
    showOn(root);
    QSignalSpy spy(&picker, &DirPicker::pathChanged);
    doubleClick(root + "/beta");
    const QString beta = root + "/beta";
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), beta);
    EXPECT_EQ(picker.path(), beta);
    EXPECT_EQ(picker.currentItem(), itemFor(beta));
    EXPECT_NE(itemFor(beta + "/inner"), nullptr);
    EXPECT_EQ(itemFor(root + "/gamma"), nullptr);
}

TEST_F(DirPickerTest, DoubleClickOnAnAncestorGoesUp)
{
    showOn(root + "/beta/inner");
    const QString parent = QFileInfo(root).path();
    doubleClick(parent);
    EXPECT_EQ(picker.path(), parent);
    EXPECT_EQ(picker.currentItem(), itemFor(parent));
    EXPECT_NE(itemFor(root), nullptr);
}

TEST_F(DirPickerTest, EnterOpensTheHighlightedDirectory)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        showOn(root);
        picker.setFocus();
        click(root + "/gamma");
        QSignalSpy spy(&picker, &DirPicker::pathChanged);
        QTest::keyClick(&picker, key);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(picker.path(), root + "/gamma");
    }
}

TEST_F(DirPickerTest, ArrowKeysOnlyHighlight)
{
    showOn(root);
    picker.setFocus();
    QTest::keyClick(&picker, Qt::Key_Down);
    EXPECT_EQ(picker.currentItem(), itemFor(root + "/Alpha"));
    EXPECT_EQ(picker.path(), root);
}

TEST_F(DirPickerTest, OpeningAVanishedDirectoryChangesNothing)
{
    showOn(root);
    const QString beta = root + "/beta";
    click(beta);
    ASSERT_TRUE(QDir(beta).removeRecursively());
    const QStringList before = texts(picker);
    QSignalSpy spy(&picker, &DirPicker::pathChanged);

    QTest::keyClick(&picker, Qt::Key_Return);
    doubleClick(beta);

    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(picker.path(), root);
    EXPECT_EQ(texts(picker), before);
    EXPECT_EQ(picker.currentItem(), itemFor(beta));
}

TEST_F(DirPickerTest, UnreadableSubdirectoryIsListedButDoesNotOpen)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every directory";
    const QString locked = root + "/gamma";
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    ASSERT_TRUE(picker.setPath(root));
    EXPECT_NE(itemFor(locked), nullptr);
    QSignalSpy spy(&picker, &DirPicker::pathChanged);
    EXPECT_FALSE(picker.setPath(locked));
    EXPECT_EQ(picker.path(), root);
    EXPECT_EQ(spy.count(), 0);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner);
}

} // namespace
