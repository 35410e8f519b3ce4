#pragma once
#include <QByteArray>
#include <QComboBox>
#include <QList>
#include <QString>
#include <QStringList>

namespace ui {

// The places a user would pick a skins directory from, as a Linux file
// manager shows them: the root "/", the home folder, then the mounted volumes
// by their label, or else their mount point's name. Each item's data is the
// place's path; the full path is its tool tip. The "drive" of a path is the
// place that holds it most closely.
class Drive_Picker : public QComboBox
{
    Q_OBJECT
public:
    // A mounted file system as the system reports it.
    struct Volume {
        QString mount_point;
        QByteArray file_system_type;
        QString label;
        // Valid, ready and a directory (containers also mount single files).
        bool usable = true;
    };
    // A place of the picker: its path and what the picker shows of it.
    struct Place {
        QString path;
        QString caption;
        bool operator==(const Place &other) const { return path == other.path && caption == other.caption; }
    };

    explicit Drive_Picker(QWidget *parent = nullptr);

    // Path of the current drive, e.g. "/" or "/home/alice".
    QString Drive() const;
    // Selects the drive that holds `path` (absolute; it need not exist).
    // Returns false and changes nothing for an empty or relative path.
    bool Set_Drive(const QString &path);

    // The places for a home folder and the mounted volumes: "/" first, the
    // home folder next, then the volumes a user keeps files on, by caption.
    // Kernel, service and system mounts are left out, and so is every
    // volume that is not usable. Captions that two places share show the
    // path beside them.
    static QList<Place> Places_Of(const QString &home, const QList<Volume> &volumes);
    // The longest of `drives` that contains `path` by whole components;
    // "" when none does or the path is not absolute.
    static QString Drive_Of(const QString &path, const QStringList &drives);

signals:
    // Every change of the current drive, by the user or by code.
    void Drive_Changed(const QString &drive);

private:
    void Fill_Items();
    void Announce_Drive();
};

} // namespace ui
