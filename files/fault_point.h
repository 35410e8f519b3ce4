#pragma once
// Where a system call of the file layer may be made to fail on purpose.
// The program's build of the calls (quarvel_system_calls) makes every call:
// QUARVEL_FAILS_NOW is false and the check is not there at all. The suites
// that test failures link the same calls built with QUARVEL_FAULT_PLAN
// (quarvel_system_calls_with_faults), where each call first asks
// Fault_Planned, which a fault plan linked with them provides: it counts
// the call and, when it is the one planned to fail, sets errno and answers
// true.
namespace files::sys {

// The kinds of system calls, as a fault is aimed at them.
enum class Call {
    Open, // open (and clearing O_NONBLOCK afterwards); CreateFileW
    Stat, // stat, lstat, fstat, access, readlink, realpath; GetFileType, GetFileInformationByHandle, GetModuleFileNameW
    Read,              // read; ReadFile
    Write,             // write; WriteFile
    Flush,             // fsync, of a file or a directory; FlushFileBuffers
    Rename,            // rename; ReplaceFileW, MoveFileExW
    Rename_No_Replace, // a rename that never replaces: renameat2 (or link); MoveFileExW
    Link,              // giving an unnamed file a name (POSIX only)
    Chmod,             // fchmod (POSIX only)
    Close,             // close, closedir; CloseHandle, FindClose
    List,              // opendir, readdir; FindFirstFileExW, FindNextFileW
    Remove,            // unlink; DeleteFileW
    Make,              // mkdir; CreateDirectoryW
    Trash,             // the shell's move to the Recycle Bin (Windows only: POSIX trashes by renames)
    Watch,             // inotify_init1, inotify_add_watch; opening a directory to watch, ReadDirectoryChangesW
};

// Not defined by the file layer: the build with QUARVEL_FAULT_PLAN needs a
// fault plan that defines it.
bool Fault_Planned(Call call);

} // namespace files::sys

#ifdef QUARVEL_FAULT_PLAN
#define QUARVEL_FAILS_NOW(kind) (::files::sys::Fault_Planned(::files::sys::Call::kind))
#else
#define QUARVEL_FAILS_NOW(kind) false
#endif
