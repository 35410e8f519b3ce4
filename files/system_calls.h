#pragma once

#include <cstddef>
#include <cstdint>

#include "files/unique_fd.h"

// Every system call of the file layer goes through the functions of the
// namespace sys. Each one behaves as the call it wraps: -1 (or No_Fd,
// nullptr) with errno set on a failure, EINTR already retried where that is
// safe. The calls both systems share are declared here; those of one system
// alone in system_calls_posix.h and system_calls_win32.h. On Windows errno
// is the POSIX value nearest to the system's own error. The suites build
// these functions a second time, able to fail any call (fault_point.h).
namespace files {

namespace sys {
std::ptrdiff_t Read(Fd fd, void *buffer, std::size_t size);
std::ptrdiff_t Write(Fd fd, const void *data, std::size_t size);
// Moves the file's position as lseek does (SEEK_SET, SEEK_CUR, SEEK_END):
// the new position, or -1. The fault plan counts it as a read.
std::int64_t Seek(Fd fd, std::int64_t offset, int whence);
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
// Removes an empty directory.
int Remove_Directory(const char *path);
} // namespace sys

} // namespace files
