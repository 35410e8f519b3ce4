#pragma once
#include <functional>
#include <string>

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

class QWidget;

namespace ui {

// Watches the skins directory with the system's own notifications (inotify
// on Linux, ReadDirectoryChangesW on Windows) and runs `changed` once a
// burst of changes has been quiet for a moment: unpacking a thousand skins
// is one call. The nearest directory above is watched too, where the
// directory's removal, renaming away and return show. A file system that
// gives no notifications (some network shares) is caught up with whenever
// `window` is activated. Not a child of `window`: whoever owns `changed`'s
// target owns the watch, so that it is gone first.
class Folder_Watch : public QObject
{
public:
    Folder_Watch(QWidget *window, std::function<void()> changed);

    // Follows `directory` from now on; the one already followed changes nothing.
    void Watch(const std::string &directory);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Arm();
    void Quiet();

    std::function<void()> changed_;
    std::string directory_;
    QFileSystemWatcher watcher_;
    QTimer quiet_;
};

} // namespace ui
