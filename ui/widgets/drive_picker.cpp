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

namespace {

const QString rootPath = QStringLiteral("/");

// Kernel, service and layered file systems: nothing a user keeps skins in.
bool isPseudoFileSystem(const QByteArray &type)
{
    static const QSet<QByteArray> pseudoTypes = {
        "proc", "sysfs", "devpts", "devtmpfs", "tmpfs", "ramfs", "cgroup", "cgroup2",
        "securityfs", "selinuxfs", "debugfs", "tracefs", "mqueue", "pstore", "bpf",
        "autofs", "configfs", "fusectl", "hugetlbfs", "binfmt_misc", "efivarfs", "nsfs",
        "rpc_pipefs", "nfsd", "overlay", "squashfs", "fuse.portal", "fuse.gvfsd-fuse",
    };
    return pseudoTypes.contains(type);
}

// Mounts at or below these belong to the system, not to the user; removable
// media that the desktop mounts under /run/media are the user's.
bool isSystemPlace(const QString &mountPoint)
{
    static const QStringList systemPlaces = {
        QStringLiteral("/proc"), QStringLiteral("/sys"),  QStringLiteral("/dev"),
        QStringLiteral("/run"),  QStringLiteral("/boot"), QStringLiteral("/snap"),
        QStringLiteral("/var"),  QStringLiteral("/usr"),  QStringLiteral("/etc"),
        QStringLiteral("/tmp"),
    };
    const QString removableMedia = QStringLiteral("/run/media");
    if (isSameOrBelow(mountPoint, removableMedia) && mountPoint != removableMedia)
        return false;
    return std::any_of(systemPlaces.begin(), systemPlaces.end(),
                       [&](const QString &place) { return isSameOrBelow(mountPoint, place); });
}

bool isHidden(const QString &path)
{
    const QStringList components = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return std::any_of(components.begin(), components.end(),
                       [](const QString &name) { return name.startsWith(QLatin1Char('.')); });
}

QString nameOf(const QString &path)
{
    return path.section(QLatin1Char('/'), -1);
}

// A place the user keeps files on that "/" and the home folder do not stand for
// already: the home folder's own file system, or one that holds it, is left out.
bool isUserVolume(const DrivePicker::Volume &volume, const QString &mountPoint,
                  const QString &home)
{
    return volume.usable && !mountPoint.isEmpty() && mountPoint != rootPath
        && !isPseudoFileSystem(volume.fileSystemType) && !isSystemPlace(mountPoint)
        && !isHidden(mountPoint) && !(!home.isEmpty() && isSameOrBelow(home, mountPoint));
}

// Two places with one caption show their paths as well.
void tellPlacesApart(QList<DrivePicker::Place> &places)
{
    QHash<QString, int> uses;
    for (const DrivePicker::Place &place : places)
        ++uses[place.caption];
    for (DrivePicker::Place &place : places)
        if (uses.value(place.caption) > 1)
            place.caption += QStringLiteral(" (") + place.path + QLatin1Char(')');
}

QList<DrivePicker::Volume> systemVolumes()
{
    QList<DrivePicker::Volume> volumes;
    for (const QStorageInfo &storage : QStorageInfo::mountedVolumes()) {
        const QString mountPoint = storage.rootPath();
        volumes.append({mountPoint, storage.fileSystemType(), storage.name(),
                        storage.isValid() && storage.isReady() && QFileInfo(mountPoint).isDir()});
    }
    return volumes;
}

} // namespace

DrivePicker::DrivePicker(QWidget *parent) : QComboBox(parent)
{
    fillItems();
    connect(this, &QComboBox::currentIndexChanged, this, &DrivePicker::announceDrive);
}

QString DrivePicker::drive() const
{
    return currentData().toString();
}

bool DrivePicker::setDrive(const QString &path)
{
    QStringList drives;
    for (int row = 0; row < count(); ++row)
        drives << itemData(row).toString();
    const QString found = driveOf(path, drives);
    if (found.isEmpty())
        return false;
    setCurrentIndex(drives.indexOf(found));
    return true;
}

QStringList DrivePicker::mountedDrives()
{
    QStringList paths;
    for (const Place &place : placesOf(QDir::homePath(), systemVolumes()))
        paths << place.path;
    return paths;
}

QList<DrivePicker::Place> DrivePicker::placesOf(const QString &home, const QList<Volume> &volumes)
{
    QList<Place> places{{rootPath, rootPath}};
    const QString homePath = cleanAbsolutePath(home);
    if (!homePath.isEmpty() && homePath != rootPath)
        places.append({homePath, nameOf(homePath)});

    QList<Place> others;
    for (const Volume &volume : volumes) {
        const QString mountPoint = cleanAbsolutePath(volume.mountPoint);
        const bool listed = std::any_of(others.begin(), others.end(),
                                        [&](const Place &place) { return place.path == mountPoint; });
        if (!listed && isUserVolume(volume, mountPoint, homePath))
            others.append({mountPoint, volume.label.isEmpty() ? nameOf(mountPoint) : volume.label});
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
    tellPlacesApart(places);
    return places;
}

QString DrivePicker::driveOf(const QString &path, const QStringList &drives)
{
    const QString cleaned = cleanAbsolutePath(path);
    if (cleaned.isEmpty())
        return {};
    QString best;
    qsizetype bestLength = -1;
    for (const QString &drive : drives) {
        const QString mountPoint = cleanAbsolutePath(drive);
        if (!mountPoint.isEmpty() && mountPoint.size() > bestLength
            && isSameOrBelow(cleaned, mountPoint)) {
            best = drive;
            bestLength = mountPoint.size();
        }
    }
    return best;
}

void DrivePicker::fillItems()
{
    for (const Place &place : placesOf(QDir::homePath(), systemVolumes())) {
        addItem(place.caption, place.path);
        setItemData(count() - 1, place.path, Qt::ToolTipRole);
    }
}

void DrivePicker::announceDrive()
{
    emit driveChanged(drive());
}
