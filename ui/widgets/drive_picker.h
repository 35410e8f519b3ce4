#pragma once
#include <QComboBox>
#include <QStringList>

// Drive1: the file systems a user would pick a skins directory from, each
// shown by its mount point. The "drive" of a path is the mounted file system
// that holds it. Each item's data is its mount point.
class DrivePicker : public QComboBox
{
    Q_OBJECT
public:
    explicit DrivePicker(QWidget *parent = nullptr);

    // Mount point of the current drive, e.g. "/" or "/home".
    QString drive() const;
    // Selects the drive that holds `path` (absolute; it need not exist).
    // Returns false and changes nothing for an empty or relative path.
    bool setDrive(const QString &path);

    // "/" first, then the other mounted file systems sorted by mount point.
    static QStringList mountedDrives();
    // The longest of `drives` that contains `path` by whole components;
    // "" when none does or the path is not absolute.
    static QString driveOf(const QString &path, const QStringList &drives);

signals:
    // Every change of the current drive, by the user or by code.
    void driveChanged(const QString &drive);

private:
    void fillItems();
    void announceDrive();
};
