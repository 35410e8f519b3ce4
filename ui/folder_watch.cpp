#include "ui/folder_watch.h"

#include <utility>

#include <QEvent>
#include <QStringList>
#include <QWidget>

#include "session/watched_directories.h"

namespace ui {

namespace {

// How long the directory stays unchanged before it is listed again: short
// enough to feel immediate, long enough to take in a burst of copies.
constexpr int Quiet_Ms = 300;

} // namespace

Folder_Watch::Folder_Watch(QWidget *window, std::function<void()> changed) : changed_(std::move(changed))
{
    quiet_.setSingleShot(true);
    quiet_.setInterval(Quiet_Ms);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &quiet_, qOverload<>(&QTimer::start));
    connect(&quiet_, &QTimer::timeout, this, &Folder_Watch::Quiet);
    window->installEventFilter(this);
}

void Folder_Watch::Watch(const std::string &directory)
{
    if (directory == directory_)
        return;
    directory_ = directory;
    quiet_.stop();
    Arm();
}

// Watches afresh what is there now: the directory may have been removed,
// replaced by another of its name or made unreadable since.
void Folder_Watch::Arm()
{
    if (const QStringList watched = watcher_.directories(); !watched.isEmpty())
        watcher_.removePaths(watched);
    QStringList paths;
    for (const std::string &path : session::Directories_To_Watch(directory_))
        paths.append(QString::fromStdString(path));
    if (!paths.isEmpty())
        watcher_.addPaths(paths);
}

// Armed before the listing, so that nothing changed meanwhile goes unseen.
void Folder_Watch::Quiet()
{
    Arm();
    changed_();
}

// Nothing is listed before the window first listed a directory.
bool Folder_Watch::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !directory_.empty())
        changed_();
    return false;
}

} // namespace ui
