// The drive and directory pickers where POSIX alone can try them: Linux mount
// points, "//" at the start of a path, names that differ in letter case
// alone or hold a backslash or bytes that are not UTF-8, a directory that
// its mode keeps closed.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "pickers_fixture.h"
#include "support/list_views.h"
#include "support/qt_printers.h"

namespace {

using namespace pickers_suites;

// "//" starts a network path on Windows; here it is "/".
TEST(DriveOf, DoubledSeparatorsAreOne)
{
    const QStringList drives{"/", "/home", "/home2", "/mnt/usb"};
    EXPECT_EQ(ui::Drive_Picker::Drive_Of("//home//user/./", drives), QString("/home"));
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

// Names equal but for their letter case are two directories here, listed
// capital first.
TEST_F(DirPickerTest, NamesThatDifferInCaseAloneListCapitalFirst)
{
    const QString dir = root + "/cases";
    for (const char *name : {"b", "A", "a", "B"})
        ASSERT_TRUE(QDir(dir).mkpath(name));
    ASSERT_TRUE(picker.Set_Path(dir));
    const QStringList listed = Texts(picker).mid(dir.split('/', Qt::SkipEmptyParts).size() + 1);
    EXPECT_EQ(listed, (QStringList{"A", "a", "B", "b"}));
}

// A backslash is a byte of a name here, not a separator.
TEST_F(DirPickerTest, ANameWithABackslashOpens)
{
    const QString name = "a\\b";
    ASSERT_NO_FATAL_FAILURE(Make_And_Open(name));
    EXPECT_EQ(picker.Path(), root + "/" + name);
}

// A name that is not valid UTF-8 cannot be spelt as a path here: it shows,
// and opening it is refused like any other failure.
TEST_F(DirPickerTest, UndecodableNameIsListedAndOpeningItChangesNothing)
{
    struct Removed_At_Exit {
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
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
