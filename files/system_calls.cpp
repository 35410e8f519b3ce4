#include "files/system_calls.h"

#include <array>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace files {

namespace {

constexpr std::size_t Call_Count = std::size(All_Calls);

// The program has one thread that touches files; the counts need no lock.
struct Fault_Plan {
    std::array<int, Call_Count> made{};
    Call call = Call::Open;
    int nth = 0; // 0: no fault planned
    int error = 0;
};

Fault_Plan &Plan()
{
    static Fault_Plan plan;
    return plan;
}

// Counts the call; true (errno set) when it is the one to fail.
bool Fails(Call call)
{
    Fault_Plan &plan = Plan();
    const int made = ++plan.made[static_cast<std::size_t>(call)];
    if (plan.nth == 0 || plan.call != call || made != plan.nth)
        return false;
    errno = plan.error;
    return true;
}

template <typename Make>
auto Retried(Make make)
{
    for (;;) {
        const auto result = make();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

} // namespace

const char *Name_Of(Call call)
{
    switch (call) {
    case Call::Open: return "open";
    case Call::Stat: return "stat";
    case Call::Read: return "read";
    case Call::Write: return "write";
    case Call::Flush: return "flush";
    case Call::Rename: return "rename";
    case Call::Link: return "link";
    case Call::Chmod: return "chmod";
    case Call::Close: return "close";
    case Call::List: return "list";
    case Call::Remove: return "remove";
    case Call::Make: return "mkdir";
    }
    return "?";
}

void Fail_Call(Call call, int nth, int error)
{
    Reset_Calls();
    Plan().call = call;
    Plan().nth = nth;
    Plan().error = error;
}

void Reset_Calls()
{
    Plan() = Fault_Plan{};
}

int Calls_Made(Call call)
{
    return Plan().made[static_cast<std::size_t>(call)];
}

namespace sys {

int Open(const char *path, int flags, mode_t mode)
{
    if (Fails(Call::Open))
        return -1;
    return Retried([&] { return ::open(path, flags, mode); });
}

int Clear_Nonblocking(int fd)
{
    if (Fails(Call::Open))
        return -1;
    const int flags = ::fcntl(fd, F_GETFL);
    return flags < 0 ? -1 : ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

int Stat(const char *path, struct stat *status)
{
    return Fails(Call::Stat) ? -1 : ::stat(path, status);
}

int Lstat(const char *path, struct stat *status)
{
    return Fails(Call::Stat) ? -1 : ::lstat(path, status);
}

int Fstat(int fd, struct stat *status)
{
    return Fails(Call::Stat) ? -1 : ::fstat(fd, status);
}

ssize_t Read(int fd, void *buffer, std::size_t size)
{
    if (Fails(Call::Read))
        return -1;
    return Retried([&] { return ::read(fd, buffer, size); });
}

ssize_t Write(int fd, const void *data, std::size_t size)
{
    if (Fails(Call::Write))
        return -1;
    return Retried([&] { return ::write(fd, data, size); });
}

int Fsync(int fd)
{
    if (Fails(Call::Flush))
        return -1;
    return Retried([&] { return ::fsync(fd); });
}

int Rename(const char *from, const char *to)
{
    return Fails(Call::Rename) ? -1 : std::rename(from, to);
}

int Link_Unnamed(int fd, const char *path)
{
    if (Fails(Call::Link))
        return -1;
    // Linking the descriptor itself (AT_EMPTY_PATH) needs a privilege; its
    // entry under /proc does not.
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    if (::linkat(AT_FDCWD, self, AT_FDCWD, path, AT_SYMLINK_FOLLOW) == 0)
        return 0;
    const int error = errno;
    // Without /proc mounted, the privileged way may still be open to us.
    if (error == ENOENT && ::linkat(fd, "", AT_FDCWD, path, AT_EMPTY_PATH) == 0)
        return 0;
    errno = error;
    return -1;
}

int Fchmod(int fd, mode_t mode)
{
    return Fails(Call::Chmod) ? -1 : ::fchmod(fd, mode);
}

int Close(int fd)
{
    const bool fails = Fails(Call::Close);
    const int closed = ::close(fd);
    if (fails)
        errno = Plan().error;
    return fails ? -1 : closed;
}

DIR *Open_Directory(const char *path)
{
    return Fails(Call::List) ? nullptr : ::opendir(path);
}

struct dirent *Read_Directory(DIR *directory)
{
    if (Fails(Call::List))
        return nullptr;
    errno = 0;
    return ::readdir(directory);
}

int Close_Directory(DIR *directory)
{
    const bool fails = Fails(Call::Close);
    const int closed = ::closedir(directory);
    if (fails)
        errno = Plan().error;
    return fails ? -1 : closed;
}

int Unlink(const char *path)
{
    return Fails(Call::Remove) ? -1 : ::unlink(path);
}

int Make_Directory(const char *path, mode_t mode)
{
    return Fails(Call::Make) ? -1 : ::mkdir(path, mode);
}

int Access(const char *path, int mode)
{
    return Fails(Call::Stat) ? -1 : ::faccessat(AT_FDCWD, path, mode, AT_EACCESS);
}

} // namespace sys

} // namespace files
