#pragma once

#include <cstddef>

#include "files/unique_fd.h"

// Every system call of the file layer goes through the functions of the
// namespace sys, so that a test can make any one of them fail on purpose
// (see Fail_Call). Each one behaves as the call it wraps: -1 (or No_Fd,
// nullptr) with errno set on a failure, EINTR already retried where that is
// safe. The calls both systems share are declared here; those of one system
// alone in system_calls_posix.h and system_calls_win32.h. On Windows errno
// is the POSIX value nearest to the system's own error.
namespace files {

// The kinds of system calls, as a fault is aimed at them.
enum class Call {
    Open,     // open (and clearing O_NONBLOCK afterwards); CreateFileW
    Stat,     // stat, lstat, fstat, access; GetFileType, GetFileInformationByHandle
    Read,     // read; ReadFile
    Write,    // write; WriteFile
    Flush,    // fsync, of a file or a directory; FlushFileBuffers
    Rename,   // rename; ReplaceFileW, MoveFileExW
    Rename_No_Replace, // a rename that never replaces: renameat2 (or link); MoveFileExW
    Link,     // giving an unnamed file a name (POSIX only)
    Chmod,    // fchmod (POSIX only)
    Close,    // close, closedir; CloseHandle, FindClose
    List,     // opendir, readdir; FindFirstFileExW, FindNextFileW
    Remove,   // unlink; DeleteFileW
    Make,     // mkdir; CreateDirectoryW
};
inline constexpr Call All_Calls[] = {Call::Open,   Call::Stat,   Call::Read,  Call::Write,
                                     Call::Flush,  Call::Rename, Call::Rename_No_Replace,
                                     Call::Link,   Call::Chmod,  Call::Close, Call::List,
                                     Call::Remove, Call::Make};
const char *Name_Of(Call call);

namespace sys {
std::ptrdiff_t Read(Fd fd, void *buffer, std::size_t size);
std::ptrdiff_t Write(Fd fd, const void *data, std::size_t size);
int Fsync(Fd fd);
// Closes even when it reports a failure: the system frees the file anyway.
int Close(Fd fd);
int Unlink(const char *path);
// Creates `path` for writing; a name that is taken, even by a dangling
// link, is refused (EEXIST). The new file has the permission bits less the
// umask; on Windows it is read-only when they give no one the right to write.
Fd Create_New_File(const char *path, unsigned permissions);
// Renames `from` to `to` only when nothing stands under `to`, not even a
// dangling link (EEXIST): checking and renaming are one step, so of two
// programs renaming to one name, one gets it and the other is refused.
int Rename_No_Replace(const char *from, const char *to);
// Makes a directory that only its owner may enter (0700 less the umask; on
// Windows as its parent's rights give).
int Make_Directory(const char *path);
} // namespace sys

// For tests: from now on, the `nth` call (counting from 1) of `call` fails
// with `error` instead of being made, and every call is counted. Once only:
// the calls after it are made as usual. Reset ends it and clears the counts.
void Fail_Call(Call call, int nth, int error);
void Reset_Calls();
// The calls of a kind made since the last Reset_Calls.
int Calls_Made(Call call);

// For the wrappers of each system: counts the call and tells whether it is
// the one to fail (errno then set to the planned error).
bool Fails_Now(Call call);
// The error planned for the failing call.
int Planned_Error();

} // namespace files
