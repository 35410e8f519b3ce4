#include "ui/widgets/drive_picker.h"

#include <algorithm>

#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include "ui/widgets/absolute_path.h"

namespace {

const QString rootPath = QStringLiteral("/");

// Kernel and service file systems that hold nothing a user keeps skins in.
bool isPseudoFileSystem(const QByteArray &type)
{
    static const QSet<QByteArray> pseudoTypes = {
        "proc", "sysfs", "devpts", "devtmpfs", "cgroup", "cgroup2", "securityfs",
        "debugfs", "tracefs", "mqueue", "pstore", "bpf", "autofs", "configfs",
        "fusectl", "hugetlbfs", "binfmt_misc", "efivarfs", "nsfs", "rpc_pipefs",
    };
    return pseudoTypes.contains(type);
}

// Mounts under these belong to the system, not to the user.
bool isSystemPlace(const QString &mountPoint)
{
    static const QStringList systemPlaces = {
        QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev"),
        QStringLiteral("/run"),
    };
    return std::any_of(systemPlaces.begin(), systemPlaces.end(),
                       [&](const QString &place) { return isSameOrBelow(mountPoint, place); });
}

bool isUserDrive(const QStorageInfo &volume)
{
    const QString mountPoint = cleanAbsolutePath(volume.rootPath());
    // Containers bind-mount single files such as /etc/hosts: not places to browse.
    return volume.isValid() && volume.isReady() && !mountPoint.isEmpty()
        && !isPseudoFileSystem(volume.fileSystemType()) && !isSystemPlace(mountPoint)
        && QFileInfo(mountPoint).isDir();
}

// "/home  [sda2]": the mount point with the volume label, or else the device.
QString driveCaption(const QString &mountPoint)
{
    const QStorageInfo volume(mountPoint);
    QString name = volume.name();
    if (name.isEmpty())
        name = QString::fromLocal8Bit(volume.device());
    if (name.isEmpty() || name == mountPoint)
        return mountPoint;
    return mountPoint + QStringLiteral("  [") + name + QLatin1Char(']');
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
    QStringList others;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString mountPoint = cleanAbsolutePath(volume.rootPath());
        if (mountPoint != rootPath && isUserDrive(volume))
            others << mountPoint;
    }
    others.sort();
    others.removeDuplicates();
    return QStringList{rootPath} + others;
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
    for (const QString &mountPoint : mountedDrives())
        addItem(driveCaption(mountPoint), mountPoint);
}

void DrivePicker::announceDrive()
{
    emit driveChanged(drive());
}
