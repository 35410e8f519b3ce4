#include "files/directory_watch.h"

#include <cerrno>
#include <string_view>

#include <windows.h>

#include "files/system_calls_win32.h"
#include "files/watched_places.h"

namespace files {

namespace {

// In the directory: every entry made, removed, renamed in or out, written
// (a picture rewritten in place shows in the preview) or given other
// attributes (a hidden one is not listed).
constexpr DWORD Directory_Changes = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME
                                  | FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_LAST_WRITE;
// Above it: entries made, removed, renamed or given other attributes, of
// which only the one on the way down counts.
constexpr DWORD Above_Changes = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME
                              | FILE_NOTIFY_CHANGE_ATTRIBUTES;

// Beyond 64 KB a watch on a network share fails.
constexpr DWORD Buffer_Size = 32 * 1024;

std::wstring Wide_Name(const std::string &name)
{
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), wide.data(), length);
    return wide;
}

// Windows names compare without regard to letter case.
bool Same_Name(std::wstring_view told, const std::wstring &entry)
{
    return ::CompareStringOrdinal(told.data(), static_cast<int>(told.size()), entry.data(),
                                  static_cast<int>(entry.size()), TRUE)
        == CSTR_EQUAL;
}

// One directory watched: its handle, the read of its changes under way and
// the event that read signals, which stays the same for the watch's life.
class Watched_Directory
{
public:
    explicit Watched_Directory(DWORD changes)
        : changes_(changes),
          event_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          buffer_(Buffer_Size / sizeof(DWORD))
    {
    }
    ~Watched_Directory()
    {
        Stop();
        if (event_)
            ::CloseHandle(event_);
    }
    Watched_Directory(const Watched_Directory &) = delete;
    Watched_Directory &operator=(const Watched_Directory &) = delete;

    HANDLE Event() const { return event_; }

    // 0, or the errno of the refusal.
    int Start(const std::string &path)
    {
        directory_ = sys::Open_Directory_To_Watch(path.c_str());
        if (directory_ == INVALID_HANDLE_VALUE)
            return errno;
        if (Read())
            return 0;
        const int error = errno;
        Close();
        return error;
    }

    // Waits for a cancelled read to end: the system writes into the buffer
    // until then.
    void Stop()
    {
        if (reading_) {
            DWORD bytes = 0;
            ::CancelIoEx(directory_, &overlapped_);
            ::GetOverlappedResult(directory_, &overlapped_, &bytes, TRUE);
            reading_ = false;
        }
        Close();
    }

    // True when the read ended with a change that counts: any entry, or
    // only `entry` when one is given. A read that failed (the directory
    // removed) lets the directory go at once, so that the removal is not
    // held up by this handle, and counts as a change.
    bool Take(const std::wstring *entry)
    {
        if (!reading_)
            return false;
        DWORD bytes = 0;
        if (!::GetOverlappedResult(directory_, &overlapped_, &bytes, FALSE)) {
            if (::GetLastError() == ERROR_IO_INCOMPLETE)
                return false;
            reading_ = false;
            Close();
            return true;
        }
        reading_ = false;
        // No bytes: more changes came than the buffer holds.
        bool concerned = bytes == 0 || Counts(entry);
        if (!Read()) {
            Close();
            concerned = true;
        }
        return concerned;
    }

private:
    bool Counts(const std::wstring *entry) const
    {
        if (!entry)
            return true;
        const auto *bytes = reinterpret_cast<const unsigned char *>(buffer_.data());
        for (DWORD at = 0;;) {
            const auto &told = *reinterpret_cast<const FILE_NOTIFY_INFORMATION *>(bytes + at);
            if (Same_Name({told.FileName, told.FileNameLength / sizeof(WCHAR)}, *entry))
                return true;
            if (told.NextEntryOffset == 0)
                return false;
            at += told.NextEntryOffset;
        }
    }

    bool Read()
    {
        ::ResetEvent(event_);
        overlapped_ = OVERLAPPED{};
        overlapped_.hEvent = event_;
        reading_ = sys::Read_Directory_Changes(directory_, buffer_.data(), Buffer_Size, changes_, overlapped_) == 0;
        return reading_;
    }

    // Leaves the event unsignalled: one left signalled would wake its
    // waiter again and again.
    void Close()
    {
        if (directory_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(directory_);
        directory_ = INVALID_HANDLE_VALUE;
        ::ResetEvent(event_);
    }

    DWORD changes_;
    HANDLE event_;
    HANDLE directory_ = INVALID_HANDLE_VALUE;
    OVERLAPPED overlapped_{};
    bool reading_ = false;
    std::vector<DWORD> buffer_; // DWORD-aligned, as the system asks
};

} // namespace

struct Directory_Watch::State {
    Watched_Directory directory{Directory_Changes};
    Watched_Directory above{Above_Changes};
    std::wstring entry;
    int open_error = 0;
};

Directory_Watch::Directory_Watch() : state_(std::make_unique<State>())
{
    if (!state_->directory.Event() || !state_->above.Event())
        state_->open_error = sys::Errno_Of(::GetLastError());
}

Directory_Watch::~Directory_Watch() = default;

int Directory_Watch::Open_Error() const
{
    return state_->open_error;
}

std::vector<Wake_Handle> Directory_Watch::Wake_Handles() const
{
    if (state_->open_error != 0)
        return {};
    return {state_->directory.Event(), state_->above.Event()};
}

// The watches are made anew each time: the directory may have been removed,
// replaced by another of its name, or made readable since.
int Directory_Watch::Follow(const std::string &directory)
{
    State &state = *state_;
    if (state.open_error != 0)
        return state.open_error;
    state.directory.Stop();
    state.above.Stop();
    const Watched_Places places = Places_To_Watch(directory);
    state.entry = Wide_Name(places.entry);
    // A root has nothing above it.
    const int above_error = places.above.empty() ? 0 : state.above.Start(places.above);
    if (!places.directory)
        return places.above.empty() ? ENOENT : above_error;
    const int directory_error = state.directory.Start(directory);
    // A directory closed to us cannot be listed either; the watch above
    // sees it opened again.
    if (directory_error == EACCES && above_error == 0)
        return 0;
    return directory_error != 0 ? directory_error : above_error;
}

bool Directory_Watch::Take_Changes()
{
    if (state_->open_error != 0)
        return false;
    const bool in_directory = state_->directory.Take(nullptr);
    const bool above = state_->above.Take(&state_->entry);
    return in_directory || above;
}

} // namespace files
