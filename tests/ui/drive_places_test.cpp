// The drive picker's first places, on any system: the root, then the home
// folder, each item holding its path.
#include <QDir>
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/system_root.h"
#include "ui/widgets/drive_picker.h"

namespace {

using Volume = ui::Drive_Picker::Volume;
using Place = ui::Drive_Picker::Place;
using test_support::Root_Caption;
using test_support::Root_Path;

TEST(DrivePlacesHome, NoHomeItemForTheRootOrNoHome)
{
    for (const QString &home : {Root_Path(), QString(), QStringLiteral("relative")}) {
        SCOPED_TRACE(home.toStdString());
        const QList<Place> places = ui::Drive_Picker::Places_Of(home, {Volume{"/mnt/usb", "vfat", "", true}});
        ASSERT_EQ(places.size(), 2);
        EXPECT_EQ(places[0].path, Root_Path());
        EXPECT_EQ(places[1].path, QStringLiteral("/mnt/usb"));
    }
}

// The picker shows the captions and keeps each place's path as the drive.
TEST(DrivePickerItems, ShowCaptionsAndHoldPaths)
{
    ui::Drive_Picker picker;
    ASSERT_GE(picker.count(), 2);
    EXPECT_EQ(picker.itemText(0), Root_Caption());
    EXPECT_EQ(picker.itemData(0).toString(), Root_Path());
    EXPECT_EQ(picker.itemData(1).toString(), QDir::cleanPath(QDir::homePath()));
    EXPECT_EQ(picker.itemText(1), QDir::cleanPath(QDir::homePath()).section('/', -1));
    for (int row = 0; row < picker.count(); ++row) {
        EXPECT_FALSE(picker.itemText(row).contains(QStringLiteral("/dev/")));
        EXPECT_EQ(picker.itemData(row, Qt::ToolTipRole), picker.itemData(row));
    }
    ASSERT_TRUE(picker.Set_Drive(QDir::homePath() + QStringLiteral("/skins")));
    EXPECT_EQ(picker.Drive(), QDir::cleanPath(QDir::homePath()));
}

} // namespace
