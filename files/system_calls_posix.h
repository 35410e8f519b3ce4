#pragma once

#include <cstdint>
#include <string>

#include <dirent.h>
#include <sys/types.h>

#include "files/file_status.h"
#include "files/system_calls.h"

// The system calls of the file layer that only POSIX has (see system_calls.h).
namespace files::sys {

int Open(const char *path, int flags, mode_t mode = 0);
int Clear_Nonblocking(int fd);
// stat, lstat and fstat, told in the terms of File_Info.
int Stat(const char *path, File_Info &info);
int Lstat(const char *path, File_Info &info);
int Fstat(int fd, File_Info &info);
int Rename(const char *from, const char *to);
// Flushes every file written on the file system that holds `fd` (syncfs).
int Sync_File_System(int fd);
// Gives the unnamed file open as `fd` (O_TMPFILE) the name `path`; a name
// that is taken, even by a dangling link, is refused (EEXIST).
int Link_Unnamed(int fd, const char *path);
int Fchmod(int fd, mode_t mode);
DIR *Open_Directory(const char *path);
// The next entry; nullptr at the end (errno 0) or on a failure (errno set).
struct dirent *Read_Directory(DIR *directory);
int Close_Directory(DIR *directory);
// faccessat with the effective ids, as the system would check a creation.
int Access(const char *path, int mode);
// readlink, into `target` whatever its length.
int Read_Link(const char *path, std::string &target);
// realpath: the absolute path with no link, "." or ".." in it.
int Real_Path(const char *path, std::string &resolved);
// getuid, which cannot fail.
uid_t User_Id();
// inotify_init1, the instance non-blocking and closed on exec.
int Watch_Instance();
// inotify_add_watch and inotify_rm_watch.
int Add_Watch(int instance, const char *path, std::uint32_t events);
int Remove_Watch(int instance, int watch);

} // namespace files::sys
