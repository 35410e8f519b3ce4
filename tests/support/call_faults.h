#pragma once
// The fault plan of the suites: counts the file layer's system calls by kind
// and makes the nth call of a kind fail. Only the suites' build of the
// system calls (quarvel_system_calls_with_faults) asks it; the program's
// build calls the system straight and holds none of this.
namespace test_support {

// The kinds of system calls, as a fault is aimed at them.
enum class Call {
    Open,     // open (and clearing O_NONBLOCK afterwards); CreateFileW
    Stat,     // stat, lstat, fstat, access, readlink; GetFileType, GetFileInformationByHandle, GetModuleFileNameW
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
// The first call that looks at what stands under a name: a status call on
// POSIX, an open on Windows.
#ifdef _WIN32
inline constexpr Call Look_Call = Call::Open;
#else
inline constexpr Call Look_Call = Call::Stat;
#endif
inline constexpr Call All_Calls[] = {Call::Open,   Call::Stat,   Call::Read,  Call::Write,
                                     Call::Flush,  Call::Rename, Call::Rename_No_Replace,
                                     Call::Link,   Call::Chmod,  Call::Close, Call::List,
                                     Call::Remove, Call::Make};
const char *Name_Of(Call call);

// From now on, the `nth` call (counting from 1) of `call` fails with `error`
// instead of being made, and every call is counted. Once only: the calls
// after it are made as usual. Reset ends it and clears the counts.
void Fail_Call(Call call, int nth, int error);
void Reset_Calls();
// The calls of a kind made since the last Reset_Calls.
int Calls_Made(Call call);

// For the system calls' wrappers: counts the call and tells whether it is
// the one to fail, errno then set to the planned error.
bool Fails_Now(Call call);

} // namespace test_support
