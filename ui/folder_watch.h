#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QTimer>

#include "files/directory_watch.h"

class QWidget;

namespace ui {

// Watches the skins directory with the system's own notifications (inotify
// on Linux, ReadDirectoryChangesW on Windows, through files/) and runs
// `changed` once a burst of changes has been quiet for a moment, so that
// unpacking a thousand skins is one call; changes that keep coming are
// taken in at least about once a second all the same. Only the one entry
// of the directory above that leads to the skins directory is watched
// there, where the directory's removal, renaming away and return show.
// Nothing is ever polled: where the system gives no notifications (no
// watch left, a file system that sends none), the window lists again
// whenever `window` is activated. Not a child of `window`: whoever owns
// `changed`'s target owns the watch, so that it is gone first.
class Folder_Watch : public QObject
{
public:
    Folder_Watch(QWidget *window, std::function<void()> changed);

    // Follows `directory` from now on; the one already followed changes nothing.
    void Watch(const std::string &directory);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Open();
    void Arm();
    void Take_Changes();
    void Relist();
    void Tell_Unwatched(int error);

    std::function<void()> changed_;
    std::string directory_;
    std::unique_ptr<files::Directory_Watch> watch_;
    // After the watch: they go before the handles they wait on.
    std::vector<std::unique_ptr<QObject>> notifiers_;
    QTimer quiet_;
    QTimer longest_;
    int told_error_ = 0;
};

} // namespace ui
