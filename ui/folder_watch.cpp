#include "ui/folder_watch.h"

#include <cstdio>
#include <utility>

#include <QEvent>
#include <QWidget>

#include "files/error_text.h"
#include "ui/watch_notifier.h"

namespace ui {

namespace {

// How long the directory stays unchanged before it is listed again: short
// enough to feel immediate, long enough to take in a burst of copies.
constexpr int Quiet_Ms = 300;
// The longest a change waits while others keep coming (a download, a sync
// client): the stream is then listed as it stands, about once a second.
constexpr int Longest_Wait_Ms = 800;

} // namespace

Folder_Watch::Folder_Watch(QWidget *window, std::function<void()> changed) : changed_(std::move(changed))
{
    quiet_.setSingleShot(true);
    quiet_.setInterval(Quiet_Ms);
    longest_.setSingleShot(true);
    longest_.setInterval(Longest_Wait_Ms);
    connect(&quiet_, &QTimer::timeout, this, &Folder_Watch::Relist);
    connect(&longest_, &QTimer::timeout, this, &Folder_Watch::Relist);
    window->installEventFilter(this);
}

void Folder_Watch::Watch(const std::string &directory)
{
    if (directory == directory_)
        return;
    directory_ = directory;
    told_error_ = 0;
    quiet_.stop();
    longest_.stop();
    Arm();
}

// Asks the system for a watch, until it gives one.
void Folder_Watch::Open()
{
    if (watch_ && watch_->Open_Error() == 0)
        return;
    notifiers_.clear();
    watch_ = std::make_unique<files::Directory_Watch>();
    for (const files::Wake_Handle handle : watch_->Wake_Handles())
        notifiers_.push_back(Watch_Notifier(handle, [this] { Take_Changes(); }));
}

// Watches afresh what is there now: the directory may have been removed,
// replaced by another of its name or made unreadable since.
void Folder_Watch::Arm()
{
    Open();
    Tell_Unwatched(watch_->Follow(directory_));
}

// The first change of a burst sets the longest wait; each one restarts the
// quiet time.
void Folder_Watch::Take_Changes()
{
    if (!watch_->Take_Changes())
        return;
    quiet_.start();
    if (!longest_.isActive())
        longest_.start();
}

// Armed before the listing, so that nothing changed meanwhile goes unseen.
void Folder_Watch::Relist()
{
    quiet_.stop();
    longest_.stop();
    Arm();
    changed_();
}

// One line on the standard error when the directory cannot be watched,
// and again only when the reason changes. The empty path names none.
void Folder_Watch::Tell_Unwatched(int error)
{
    if (error != 0 && error != told_error_ && !directory_.empty()) {
        std::fprintf(stderr, "quarvel: %s is not watched (%s); the lists follow it when the window is activated\n",
                     directory_.c_str(), files::Error_Text(error).c_str());
    }
    told_error_ = error;
}

// Also where the system tells nothing: the window lists again as it is
// activated. Nothing is listed before the window first listed a directory.
bool Folder_Watch::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !directory_.empty())
        Relist();
    return false;
}

} // namespace ui
