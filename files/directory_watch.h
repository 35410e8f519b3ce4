#pragma once
#include <memory>
#include <string>
#include <vector>

namespace files {

// What a watch's owner waits on: a descriptor that turns readable on POSIX,
// an event that is signalled on Windows, whenever changes wait to be taken.
#ifdef _WIN32
using Wake_Handle = void *;
#else
using Wake_Handle = int;
#endif

// The system's notifications of the changes that can alter a directory's
// listing: inotify on Linux, ReadDirectoryChangesW on Windows; nothing is
// ever polled. The directory's own entries are watched for being made,
// removed, renamed, written or given other attributes, and the directory
// itself for being removed or renamed away. In the nearest directory above
// it that exists only the entry on the way down to it counts (see
// watched_places.h): files coming and going beside the directory change
// nothing. Paths are bytes, as the rest of the file layer takes them.
class Directory_Watch
{
public:
    // Asks the system for a watch; Open_Error tells whether it gave one.
    Directory_Watch();
    ~Directory_Watch();
    Directory_Watch(const Directory_Watch &) = delete;
    Directory_Watch &operator=(const Directory_Watch &) = delete;

    // 0, or the error number of the system's refusal (on Linux EMFILE when
    // no inotify instance is left): then nothing can be followed.
    int Open_Error() const;
    // What to wait on, the same for the watch's whole life; none when the
    // system gave no watch.
    std::vector<Wake_Handle> Wake_Handles() const;

    // From now on follows `directory` as it is now: the one it names now, or
    // the place where it would be made. 0 when that is watched; else the
    // error number of the first watch that could not be made (ENOSPC when
    // no inotify watch is left, ENOENT when neither the directory nor any
    // directory above it exists). Changes not yet taken are dropped: made
    // before a listing, the listing holds them.
    int Follow(const std::string &directory);

    // Takes every change that waits, without waiting for more: true when one
    // of them concerns the directory followed. A watch the system ended (the
    // directory removed) counts as a change; the next Follow watches anew.
    bool Take_Changes();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace files
