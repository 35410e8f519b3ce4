// What the drive picker offers for a home folder and the mounted volumes of a
// Linux machine: "/", the home folder, then the volumes a user keeps files
// on, each by its label or its mount point's name.
#include <vector>

#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "ui/widgets/drive_picker.h"

namespace {

using Volume = ui::Drive_Picker::Volume;
using Place = ui::Drive_Picker::Place;

// Stands above Home_Place because constants in one file are initialised in the order they are
// defined, and Home_Place copies this one. The mount points under /home/alice in the cases spell
// the path out again, so a change here must be made there too.
const QString Home = QStringLiteral("/home/alice");

// Builds a usable volume; a case that needs an unusable one spells out the braces with false.
// Without a label the caption has to come from the mount point, as "/mnt/backup" gives "backup".
Volume Mounted(const char *mount_point, const char *type, const char *label = "")
{
    return {QString::fromUtf8(mount_point), QByteArray(type), QString::fromUtf8(label), true};
}

struct Places_Case {
    // Also becomes the test's name, so two cases must still differ once everything but letters and
    // digits has turned into '_'.
    const char *what;
    std::vector<Volume> volumes;
    // The whole list in its order, root and home included, not just the volumes added.
    std::vector<Place> expected;
};

const Place Root{"/", "/"};
const Place Home_Place{Home, "alice"};

// Some cases report no "/" and still expect Root and Home_Place first, so these two don't depend
// on the volumes. In the case on numbers, "disk 2" comes before "Disk 10", where a plain
// comparison of characters would put the capital D, and the 1 before the 2, first.
std::vector<Places_Case> Cases()
{
    return {
        {"a machine with one file system", {Mounted("/", "ext4", "system")}, {Root, Home_Place}},
        {"pseudo and system mounts",
         {Mounted("/", "ext4"), Mounted("/proc", "proc"), Mounted("/sys", "sysfs"),
          Mounted("/sys/fs/cgroup", "cgroup2"), Mounted("/dev", "devtmpfs"), Mounted("/dev/shm", "tmpfs"),
          Mounted("/run", "tmpfs"), Mounted("/run/user/1000", "tmpfs"), Mounted("/tmp", "tmpfs"),
          Mounted("/boot", "ext4"), Mounted("/boot/efi", "vfat", "EFI"), Mounted("/var", "ext4"),
          Mounted("/snap/core/1", "squashfs"), Mounted("/run/user/1000/doc", "fuse.portal"),
          Mounted("/merged", "overlay"), Mounted("/mnt/ram", "tmpfs")},
         {Root, Home_Place}},
        {"volumes by label, else by their mount point's name, in order of caption",
         {Mounted("/", "ext4"), Mounted("/run/media/alice/USB KEY", "vfat", "USB KEY"),
          Mounted("/mnt/backup", "ext4"), Mounted("/data", "xfs", "Archive"),
          Mounted("/media/alice/cdrom", "iso9660", "Skins CD")},
         {Root,
          Home_Place,
          {"/data", "Archive"},
          {"/mnt/backup", "backup"},
          {"/media/alice/cdrom", "Skins CD"},
          {"/run/media/alice/USB KEY", "USB KEY"}}},
        {"captions in the order of names, numbers by value",
         {Mounted("/mnt/d10", "ext4", "Disk 10"), Mounted("/mnt/d2", "ext4", "disk 2")},
         {Root, Home_Place, {"/mnt/d2", "disk 2"}, {"/mnt/d10", "Disk 10"}}},
        {"the home folder's own file system, and one holding it, are the home folder",
         {Mounted("/", "ext4"), Mounted("/home", "ext4", "Home disk"), Mounted("/home/alice", "btrfs"),
          Mounted("/home/alice/usb", "vfat", "STICK")},
         {Root, Home_Place, {"/home/alice/usb", "STICK"}}},
        {"hidden mount points and volumes that are not usable",
         {Mounted("/", "ext4"), Mounted("/home/alice/.cache/doc", "fuse"), {"/mnt/gone", "nfs", "", false}},
         {Root, Home_Place}},
        {"a volume reported twice shows once",
         {Mounted("/mnt/usb", "vfat", "KEY"), Mounted("/mnt/usb/", "vfat", "KEY")},
         {Root, Home_Place, {"/mnt/usb", "KEY"}}},
        {"captions that two places share show their paths",
         {Mounted("/mnt/a/data", "ext4"), Mounted("/mnt/b/data", "ext4"), Mounted("/media/alice", "vfat")},
         {Root,
          {Home, "alice (/home/alice)"},
          {"/media/alice", "alice (/media/alice)"},
          {"/mnt/a/data", "data (/mnt/a/data)"},
          {"/mnt/b/data", "data (/mnt/b/data)"}}},
    };
}

class DrivePlaces : public ::testing::TestWithParam<Places_Case>
{
};

TEST_P(DrivePlaces, RootHomeThenUserVolumes)
{
    // GetParam() returns a reference to the one stored case, so begin and end taken from two calls
    // belong to the same vector.
    const QList<Volume> volumes(GetParam().volumes.begin(), GetParam().volumes.end());
    const QList<Place> places = ui::Drive_Picker::Places_Of(Home, volumes);
    // Must be an ASSERT: the loop indexes expected by the positions of places, and a longer result
    // would read past its end.
    ASSERT_EQ(places.size(), qsizetype(GetParam().expected.size()));
    for (qsizetype i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(places[i].path, GetParam().expected[size_t(i)].path);
        EXPECT_EQ(places[i].caption, GetParam().expected[size_t(i)].caption);
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, DrivePlaces, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Places_Case> &info) {
                             // GoogleTest accepts only letters, digits and underscores here: "a
                             // volume reported twice shows once" becomes
                             // "a_volume_reported_twice_shows_once".
                             std::string name;
                             for (const char *c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

} // namespace
