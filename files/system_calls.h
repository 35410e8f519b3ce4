#pragma once

#include <cstddef>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

// Every system call of the file layer goes through these functions, so that
// a test can make any one of them fail on purpose (see Fail_Call). Each one
// behaves as the call it wraps: -1 (or nullptr) with errno set on a failure,
// EINTR already retried where that is safe.
namespace files {

// The kinds of system calls, as a fault is aimed at them.
enum class Call {
    Open,     // open, and clearing O_NONBLOCK afterwards
    Stat,     // stat, lstat, fstat, access
    Read,     // read
    Write,    // write
    Flush,    // fsync, of a file or a directory
    Rename,   // rename
    Link,     // giving an unnamed file a name
    Chmod,    // fchmod
    Close,    // close, closedir
    List,     // opendir, readdir
    Remove,   // unlink
    Make,     // mkdir
};
inline constexpr Call All_Calls[] = {Call::Open,  Call::Stat,  Call::Read,  Call::Write, Call::Flush, Call::Rename,
                                     Call::Link,  Call::Chmod, Call::Close, Call::List,  Call::Remove,
                                     Call::Make};
const char *Name_Of(Call call);

namespace sys {
int Open(const char *path, int flags, mode_t mode = 0);
int Clear_Nonblocking(int fd);
int Stat(const char *path, struct stat *status);
int Lstat(const char *path, struct stat *status);
int Fstat(int fd, struct stat *status);
ssize_t Read(int fd, void *buffer, std::size_t size);
ssize_t Write(int fd, const void *data, std::size_t size);
int Fsync(int fd);
int Rename(const char *from, const char *to);
// Gives the unnamed file open as `fd` (O_TMPFILE) the name `path`.
int Link_Unnamed(int fd, const char *path);
int Fchmod(int fd, mode_t mode);
// Closes even when it reports a failure: Linux frees the descriptor anyway.
int Close(int fd);
DIR *Open_Directory(const char *path);
// The next entry; nullptr at the end (errno 0) or on a failure (errno set).
struct dirent *Read_Directory(DIR *directory);
int Close_Directory(DIR *directory);
int Unlink(const char *path);
int Make_Directory(const char *path, mode_t mode);
// faccessat with the effective ids, as the system would check a creation.
int Access(const char *path, int mode);
} // namespace sys

// For tests: from now on, the `nth` call (counting from 1) of `call` fails
// with `error` instead of being made, and every call is counted. Once only:
// the calls after it are made as usual. Reset ends it and clears the counts.
void Fail_Call(Call call, int nth, int error);
void Reset_Calls();
// The calls of a kind made since the last Reset_Calls.
int Calls_Made(Call call);

} // namespace files
