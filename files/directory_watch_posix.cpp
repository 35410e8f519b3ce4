#include "files/directory_watch.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <sys/inotify.h>

#include "files/system_calls_posix.h"
#include "files/unique_fd.h"
#include "files/watched_places.h"

namespace files {

namespace {

// In the directory: every entry made, removed, renamed in or out, written
// and closed, or given other attributes (a picture rewritten in place shows
// in the preview); and the directory's own removal and renaming away.
constexpr std::uint32_t Directory_Events = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE
                                         | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// Above it: entries made, removed, renamed or given other attributes, of
// which only the one on the way down counts (made readable again, say); and
// that directory's own removal, renaming and attributes, any of which can
// close the way down.
constexpr std::uint32_t Above_Events = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB
                                     | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

constexpr int No_Watch = -1;

} // namespace

struct Directory_Watch::State {
    Unique_Fd instance;
    int open_error = 0;
    int directory = No_Watch;
    int above = No_Watch;
    std::string entry;

    // 0, or the errno of the refusal.
    int Add(int &watch, const std::string &path, std::uint32_t events)
    {
        watch = sys::Add_Watch(instance.Get(), path.c_str(), events);
        return watch == No_Watch ? errno : 0;
    }

    void Remove(int &watch)
    {
        if (watch != No_Watch)
            sys::Remove_Watch(instance.Get(), watch);
        watch = No_Watch;
    }

    bool Concerns(const inotify_event &event) const
    {
        if (event.mask & IN_Q_OVERFLOW)
            return true; // what was dropped is not known
        if (event.wd == directory)
            return true;
        if (event.wd != above)
            return false; // a watch removed before it told its last events
        // Nameless: that directory itself.
        return event.len == 0 || std::string_view(event.name) == entry;
    }

    // Reads all that waits; true when something concerns the directory.
    bool Read_Events()
    {
        alignas(inotify_event) char buffer[16 * 1024];
        bool concerned = false;
        for (;;) {
            const std::ptrdiff_t got = sys::Read(instance.Get(), buffer, sizeof buffer);
            if (got <= 0) {
                // EAGAIN: nothing more waits. Any other failure may have
                // lost what waited, which then counts as a change.
                return concerned || (got < 0 && errno != EAGAIN);
            }
            for (std::ptrdiff_t at = 0; at < got;) {
                const auto &event = *reinterpret_cast<const inotify_event *>(buffer + at);
                concerned = Concerns(event) || concerned;
                // The system ended that watch (its directory is gone).
                if (event.mask & IN_IGNORED) {
                    if (event.wd == directory)
                        directory = No_Watch;
                    if (event.wd == above)
                        above = No_Watch;
                }
                at += static_cast<std::ptrdiff_t>(sizeof(inotify_event) + event.len);
            }
        }
    }
};

Directory_Watch::Directory_Watch() : state_(std::make_unique<State>())
{
    const int instance = sys::Watch_Instance();
    if (instance < 0)
        state_->open_error = errno;
    else
        state_->instance = Unique_Fd(instance);
}

Directory_Watch::~Directory_Watch() = default;

int Directory_Watch::Open_Error() const
{
    return state_->open_error;
}

std::vector<Wake_Handle> Directory_Watch::Wake_Handles() const
{
    if (!state_->instance.Valid())
        return {};
    return {state_->instance.Get()};
}

// The watches are made anew each time: the directory may have been removed,
// replaced by another of its name, or made readable since.
int Directory_Watch::Follow(const std::string &directory)
{
    State &state = *state_;
    if (!state.instance.Valid())
        return state.open_error;
    state.Remove(state.directory);
    state.Remove(state.above);
    state.Read_Events();
    const Watched_Places places = Places_To_Watch(directory);
    state.entry = places.entry;
    // A root has nothing above it.
    const int above_error = places.above.empty() ? 0 : state.Add(state.above, places.above, Above_Events);
    if (!places.directory)
        return places.above.empty() ? ENOENT : above_error;
    const int directory_error = state.Add(state.directory, directory, Directory_Events);
    // A directory closed to us cannot be listed either; the watch above
    // sees it opened again.
    if (directory_error == EACCES && above_error == 0)
        return 0;
    return directory_error != 0 ? directory_error : above_error;
}

bool Directory_Watch::Take_Changes()
{
    return state_->instance.Valid() && state_->Read_Events();
}

} // namespace files
