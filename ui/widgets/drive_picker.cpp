#include "ui/widgets/drive_picker.h"

#include <algorithm>

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QStorageInfo>

#include "ui/widgets/absolute_path.h"

namespace ui {

namespace {

// Kernel, service and layered file systems: nothing a user keeps skins in.
bool Is_Pseudo_File_System(const QByteArray &type)
{
    static const QSet<QByteArray> pseudo_types = {
        "proc",    "sysfs",      "devpts",    "devtmpfs", "tmpfs",     "ramfs",       "cgroup",
        "cgroup2", "securityfs", "selinuxfs", "debugfs",  "tracefs",   "mqueue",      "pstore",
        "bpf",     "autofs",     "configfs",  "fusectl",  "hugetlbfs", "binfmt_misc", "efivarfs",
        "nsfs",    "rpc_pipefs", "nfsd",      "overlay",  "squashfs",  "fuse.portal", "fuse.gvfsd-fuse",
    };
    return pseudo_types.contains(type);
}

// Mounts at or below these belong to the system, not to the user; removable
// media that the desktop mounts under /run/media are the user's.
bool Is_System_Place(const QString &mount_point)
{
    static const QStringList system_places = {
        QStringLiteral("/proc"), QStringLiteral("/sys"),  QStringLiteral("/dev"), QStringLiteral("/run"),
        QStringLiteral("/boot"), QStringLiteral("/snap"), QStringLiteral("/var"), QStringLiteral("/usr"),
        QStringLiteral("/etc"),  QStringLiteral("/tmp"),
    };
    const QString removable_media = QStringLiteral("/run/media");
    if (Is_Same_Or_Below(mount_point, removable_media) && mount_point != removable_media)
        return false;
    return std::any_of(system_places.begin(), system_places.end(),
                       [&](const QString &place) { return Is_Same_Or_Below(mount_point, place); });
}

bool Is_Hidden_Path(const QString &path)
{
    const QStringList components = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return std::any_of(components.begin(), components.end(),
                       [](const QString &name) { return name.startsWith(QLatin1Char('.')); });
}

QString Name_Of(const QString &path)
{
    return path.section(QLatin1Char('/'), -1);
}

// A place's caption: its label, else its folder's name; "/" is itself. A
// drive's root is shown as Windows shows it, by its letter: "C:", or
// "Data (D:)".
QString Caption_Of(const QString &path, const QString &label)
{
    const bool drive_root = path.size() == 3 && path == Root_Of(path);
    if (drive_root) {
        const QString letter = path.left(2);
        return label.isEmpty() ? letter : label + QStringLiteral(" (") + letter + QLatin1Char(')');
    }
    if (!label.isEmpty())
        return label;
    return path == QStringLiteral("/") ? path : Name_Of(path);
}

// A place the user keeps files on that "/" and the home folder do not stand for
// already: the home folder's own file system, or one that holds it, is left out.
bool Is_User_Volume(const Drive_Picker::Volume &volume, const QString &mount_point, const QString &home)
{
    return volume.usable && !mount_point.isEmpty() && mount_point != QDir::rootPath()
        && !Is_Pseudo_File_System(volume.file_system_type) && !Is_System_Place(mount_point)
        && !Is_Hidden_Path(mount_point) && !(!home.isEmpty() && Is_Same_Or_Below(home, mount_point));
}

// Two places with one caption show their paths as well.
void Tell_Places_Apart(QList<Drive_Picker::Place> &places)
{
    QHash<QString, int> uses;
    for (const Drive_Picker::Place &place : places)
        ++uses[place.caption];
    for (Drive_Picker::Place &place : places)
        if (uses.value(place.caption) > 1)
            place.caption += QStringLiteral(" (") + place.path + QLatin1Char(')');
}

QList<Drive_Picker::Volume> System_Volumes()
{
    QList<Drive_Picker::Volume> volumes;
    for (const QStorageInfo &storage : QStorageInfo::mountedVolumes()) {
        const QString mount_point = storage.rootPath();
        volumes.append({mount_point, storage.fileSystemType(), storage.name(),
                        storage.isValid() && storage.isReady() && QFileInfo(mount_point).isDir()});
    }
    return volumes;
}

} // namespace

Drive_Picker::Drive_Picker(QWidget *parent) : QComboBox(parent)
{
    Fill_Items();
    connect(this, &QComboBox::currentIndexChanged, this, &Drive_Picker::Announce_Drive);
}

QString Drive_Picker::Drive() const
{
    return currentData().toString();
}

bool Drive_Picker::Set_Drive(const QString &path)
{
    QStringList drives;
    for (int row = 0; row < count(); ++row)
        drives << itemData(row).toString();
    const QString found = Drive_Of(path, drives);
    if (found.isEmpty())
        return false;
    setCurrentIndex(drives.indexOf(found));
    return true;
}

QList<Drive_Picker::Place> Drive_Picker::Places_Of(const QString &home, const QList<Volume> &volumes)
{
    const QString root = QDir::rootPath();
    QList<Place> places{{root, Caption_Of(root, QString())}};
    const QString home_path = Clean_Absolute_Path(home);
    if (!home_path.isEmpty() && home_path != root)
        places.append({home_path, Name_Of(home_path)});

    QList<Place> others;
    for (const Volume &volume : volumes) {
        const QString mount_point = Clean_Absolute_Path(volume.mount_point);
        const bool listed = std::any_of(others.begin(), others.end(),
                                        [&](const Place &place) { return place.path == mount_point; });
        if (!listed && Is_User_Volume(volume, mount_point, home_path))
            others.append({mount_point, Caption_Of(mount_point, volume.label)});
    }
    // As file managers order names: "disk 2" before "Disk 10". The C locale
    // would compare code points, so it sorts as English does.
    const QLocale system = QLocale::system();
    QCollator collator(system.language() == QLocale::C ? QLocale(QLocale::English) : system);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    std::sort(others.begin(), others.end(), [&](const Place &a, const Place &b) {
        const int order = collator.compare(a.caption, b.caption);
        return order != 0 ? order < 0 : a.path < b.path;
    });
    places += others;
    Tell_Places_Apart(places);
    return places;
}

QString Drive_Picker::Drive_Of(const QString &path, const QStringList &drives)
{
    const QString cleaned = Clean_Absolute_Path(path);
    if (cleaned.isEmpty())
        return {};
    QString best;
    qsizetype best_length = -1;
    for (const QString &drive : drives) {
        const QString mount_point = Clean_Absolute_Path(drive);
        if (!mount_point.isEmpty() && mount_point.size() > best_length && Is_Same_Or_Below(cleaned, mount_point)) {
            best = drive;
            best_length = mount_point.size();
        }
    }
    return best;
}

void Drive_Picker::Fill_Items()
{
    for (const Place &place : Places_Of(QDir::homePath(), System_Volumes())) {
        addItem(place.caption, place.path);
        setItemData(count() - 1, place.path, Qt::ToolTipRole);
    }
}

void Drive_Picker::Announce_Drive()
{
    emit Drive_Changed(Drive());
}

} // namespace ui
