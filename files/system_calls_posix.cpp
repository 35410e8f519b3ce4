#include "files/system_calls_posix.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/fault_point.h"

namespace files {

namespace {

template <typename Make> auto Retried(Make make)
{
    for (;;) {
        const auto result = make();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

File_Kind Kind_Of(mode_t mode)
{
    if (S_ISREG(mode))
        return File_Kind::Regular;
    if (S_ISDIR(mode))
        return File_Kind::Directory;
    if (S_ISLNK(mode))
        return File_Kind::Link;
    return File_Kind::Other;
}

// Fills `info` from what a stat call gave (0), or passes its failure on.
int Told(int result, const struct stat &status, File_Info &info)
{
    if (result != 0)
        return result;
    info.kind = Kind_Of(status.st_mode);
    info.device = static_cast<std::uint64_t>(status.st_dev);
    info.inode = static_cast<std::uint64_t>(status.st_ino);
    info.size = static_cast<std::uint64_t>(status.st_size);
    info.modified_ns = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    info.permissions = status.st_mode & 07777;
    return 0;
}

} // namespace

namespace sys {

std::ptrdiff_t Read(Fd fd, void *buffer, std::size_t size)
{
    if (QUARVEL_FAILS_NOW(Read))
        return -1;
    return Retried([&] { return ::read(fd, buffer, size); });
}

std::ptrdiff_t Write(Fd fd, const void *data, std::size_t size)
{
    if (QUARVEL_FAILS_NOW(Write))
        return -1;
    return Retried([&] { return ::write(fd, data, size); });
}

std::int64_t Seek(Fd fd, std::int64_t offset, int whence)
{
    if (QUARVEL_FAILS_NOW(Read))
        return -1;
    return ::lseek(fd, static_cast<off_t>(offset), whence);
}

int Fsync(Fd fd)
{
    if (QUARVEL_FAILS_NOW(Flush))
        return -1;
    return Retried([&] { return ::fsync(fd); });
}

int Close(Fd fd)
{
    const int closed = ::close(fd);
    return QUARVEL_FAILS_NOW(Close) ? -1 : closed;
}

int Unlink(const char *path)
{
    return QUARVEL_FAILS_NOW(Remove) ? -1 : ::unlink(path);
}

Fd Create_New_File(const char *path, unsigned permissions)
{
    return Open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, permissions & 0777);
}

int Make_Directory(const char *path)
{
    return QUARVEL_FAILS_NOW(Make) ? -1 : ::mkdir(path, 0700);
}

int Remove_Directory(const char *path)
{
    return QUARVEL_FAILS_NOW(Remove) ? -1 : ::rmdir(path);
}

int Open(const char *path, int flags, mode_t mode)
{
    if (QUARVEL_FAILS_NOW(Open))
        return -1;
    return Retried([&] { return ::open(path, flags, mode); });
}

int Clear_Nonblocking(int fd)
{
    if (QUARVEL_FAILS_NOW(Open))
        return -1;
    const int flags = ::fcntl(fd, F_GETFL);
    return flags < 0 ? -1 : ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

int Stat(const char *path, File_Info &info)
{
    struct stat status {
    };
    return QUARVEL_FAILS_NOW(Stat) ? -1 : Told(::stat(path, &status), status, info);
}

int Lstat(const char *path, File_Info &info)
{
    struct stat status {
    };
    return QUARVEL_FAILS_NOW(Stat) ? -1 : Told(::lstat(path, &status), status, info);
}

int Fstat(int fd, File_Info &info)
{
    struct stat status {
    };
    return QUARVEL_FAILS_NOW(Stat) ? -1 : Told(::fstat(fd, &status), status, info);
}

int Rename(const char *from, const char *to)
{
    return QUARVEL_FAILS_NOW(Rename) ? -1 : std::rename(from, to);
}

int Sync_File_System(int fd)
{
    if (QUARVEL_FAILS_NOW(Flush))
        return -1;
    return Retried([&] { return ::syncfs(fd); });
}

int Rename_No_Replace(const char *from, const char *to)
{
    if (QUARVEL_FAILS_NOW(Rename_No_Replace))
        return -1;
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return 0;
    // A file system that cannot rename without replacing (NFS, some FUSE
    // file systems) can still make a hard link, which never replaces either.
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    if (::link(from, to) != 0)
        return -1;
    ::unlink(from);
    return 0;
}

int Link_Unnamed(int fd, const char *path)
{
    if (QUARVEL_FAILS_NOW(Link))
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
    return QUARVEL_FAILS_NOW(Chmod) ? -1 : ::fchmod(fd, mode);
}

DIR *Open_Directory(const char *path)
{
    return QUARVEL_FAILS_NOW(List) ? nullptr : ::opendir(path);
}

struct dirent *Read_Directory(DIR *directory)
{
    if (QUARVEL_FAILS_NOW(List))
        return nullptr;
    errno = 0;
    return ::readdir(directory);
}

int Close_Directory(DIR *directory)
{
    const int closed = ::closedir(directory);
    return QUARVEL_FAILS_NOW(Close) ? -1 : closed;
}

int Access(const char *path, int mode)
{
    return QUARVEL_FAILS_NOW(Stat) ? -1 : ::faccessat(AT_FDCWD, path, mode, AT_EACCESS);
}

// readlink says nothing of a target cut short but that it filled the
// buffer: the buffer grows until the target leaves room.
int Read_Link(const char *path, std::string &target)
{
    if (QUARVEL_FAILS_NOW(Stat))
        return -1;
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(path, buffer.data(), buffer.size());
        if (length < 0)
            return -1;
        if (static_cast<std::size_t>(length) < buffer.size()) {
            buffer.resize(static_cast<std::size_t>(length));
            target = std::move(buffer);
            return 0;
        }
        buffer.resize(buffer.size() * 2);
    }
}

int Real_Path(const char *path, std::string &resolved)
{
    if (QUARVEL_FAILS_NOW(Stat))
        return -1;
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path, nullptr), &std::free);
    if (!real)
        return -1;
    resolved = real.get();
    return 0;
}

uid_t User_Id()
{
    return ::getuid();
}

int Watch_Instance()
{
    return QUARVEL_FAILS_NOW(Watch) ? -1 : ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
}

int Add_Watch(int instance, const char *path, std::uint32_t events)
{
    return QUARVEL_FAILS_NOW(Watch) ? -1 : ::inotify_add_watch(instance, path, events);
}

int Remove_Watch(int instance, int watch)
{
    return ::inotify_rm_watch(instance, watch);
}

} // namespace sys

} // namespace files
