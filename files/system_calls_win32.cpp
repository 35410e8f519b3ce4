#include "files/system_calls_win32.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

#include "files/fault_point.h"
#include "files/long_path.h"

namespace files {

namespace {

// errno from the thread's last Win32 error; -1 (or `failed`) for the caller.
template <typename Result> Result Failed(Result failed)
{
    errno = sys::Errno_Of(::GetLastError());
    return failed;
}

// 100-nanosecond ticks since 1601 to nanoseconds since 1970.
std::int64_t Nanoseconds_Since_1970(const FILETIME &time)
{
    constexpr std::int64_t Ticks_1601_To_1970 = 116444736000000000LL;
    const std::int64_t ticks = static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32)
                                                         | time.dwLowDateTime);
    return (ticks - Ticks_1601_To_1970) * 100;
}

bool Is_Link(const BY_HANDLE_FILE_INFORMATION &facts, HANDLE file)
{
    if (!(facts.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    // Other reparse points (files kept in the cloud, deduplicated files) are
    // files like any other; a system that cannot tell counts them as links.
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!::GetFileInformationByHandleEx(file, FileAttributeTagInfo, &tag, sizeof tag))
        return true;
    return tag.ReparseTag == IO_REPARSE_TAG_SYMLINK || tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT;
}

File_Kind Kind_Of(const BY_HANDLE_FILE_INFORMATION &facts, HANDLE file)
{
    if (Is_Link(facts, file))
        return File_Kind::Link;
    return facts.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? File_Kind::Directory : File_Kind::Regular;
}

unsigned Permissions_Of(const BY_HANDLE_FILE_INFORMATION &facts)
{
    const bool read_only = facts.dwFileAttributes & FILE_ATTRIBUTE_READONLY;
    if (facts.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return read_only ? 0555 : 0777;
    return read_only ? 0444 : 0666;
}

std::uint64_t Joined(DWORD high, DWORD low)
{
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

// Windows file systems keep at most 255 UTF-16 units in a name. Asked for a
// longer one, Windows says "invalid name" and Wine "not found", which would
// let a save take a name no file can have for a free one.
bool Has_Too_Long_Name(const std::wstring &path)
{
    constexpr std::size_t Longest_Name = 255;
    std::size_t length = 0;
    for (const wchar_t c : path) {
        length = c == L'\\' || c == L'/' ? 0 : length + 1;
        if (length > Longest_Name)
            return true;
    }
    return false;
}

std::wstring Current_Directory()
{
    std::wstring current(::GetCurrentDirectoryW(0, nullptr), L'\0');
    const DWORD length = ::GetCurrentDirectoryW(static_cast<DWORD>(current.size()), current.data());
    current.resize(length < current.size() ? length : 0);
    return current;
}

} // namespace

namespace sys {

bool Wide_Path(const char *path, std::wstring &wide)
{
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, nullptr, 0);
    if (length <= 0) {
        errno = EINVAL;
        return false;
    }
    wide.resize(static_cast<std::size_t>(length));
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, wide.data(), length);
    wide.pop_back(); // the terminating NUL, which std::wstring keeps itself
    if (Has_Too_Long_Name(wide)) {
        errno = ENAMETOOLONG;
        return false;
    }
    wide = Long_Path_Form(wide, Current_Directory);
    return true;
}

bool Utf8_Name(const wchar_t *name, std::string &utf8)
{
    const int length = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, name, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return false;
    utf8.resize(static_cast<std::size_t>(length));
    ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, name, -1, utf8.data(), length, nullptr, nullptr);
    utf8.pop_back();
    return true;
}

int Errno_Of(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_CANNOT_MAKE:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT_2:
        return EACCES;
    case ERROR_PRIVILEGE_NOT_HELD:
        return EPERM;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_BUSY:
        return EBUSY;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_PARAMETER:
    case ERROR_NO_UNICODE_TRANSLATION:
        return EINVAL;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_DIR_NOT_EMPTY:
        return ENOTEMPTY;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_CANT_RESOLVE_FILENAME:
        return ELOOP;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
        return ENOSYS;
    default:
        return EIO;
    }
}

HANDLE Handle_Of(Fd fd)
{
    return reinterpret_cast<HANDLE>(fd);
}

std::ptrdiff_t Read(Fd fd, void *buffer, std::size_t size)
{
    if (QUARVEL_FAILS_NOW(Read))
        return -1;
    DWORD got = 0;
    const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(size, INT_MAX));
    if (!::ReadFile(Handle_Of(fd), buffer, asked, &got, nullptr))
        return Failed(-1);
    return got;
}

std::ptrdiff_t Write(Fd fd, const void *data, std::size_t size)
{
    if (QUARVEL_FAILS_NOW(Write))
        return -1;
    DWORD written = 0;
    const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(size, INT_MAX));
    if (!::WriteFile(Handle_Of(fd), data, asked, &written, nullptr))
        return Failed(-1);
    return written;
}

std::int64_t Seek(Fd fd, std::int64_t offset, int whence)
{
    if (QUARVEL_FAILS_NOW(Read))
        return -1;
    const DWORD method = whence == SEEK_END ? FILE_END : whence == SEEK_CUR ? FILE_CURRENT : FILE_BEGIN;
    LARGE_INTEGER distance, position;
    distance.QuadPart = offset;
    if (!::SetFilePointerEx(Handle_Of(fd), distance, &position, method))
        return Failed(-1);
    return position.QuadPart;
}

int Fsync(Fd fd)
{
    if (QUARVEL_FAILS_NOW(Flush))
        return -1;
    return ::FlushFileBuffers(Handle_Of(fd)) ? 0 : Failed(-1);
}

int Close(Fd fd)
{
    const bool closed = ::CloseHandle(Handle_Of(fd));
    if (QUARVEL_FAILS_NOW(Close))
        return -1;
    return closed ? 0 : Failed(-1);
}

int Unlink(const char *path)
{
    if (QUARVEL_FAILS_NOW(Remove))
        return -1;
    std::wstring wide;
    if (!Wide_Path(path, wide))
        return -1;
    return ::DeleteFileW(wide.c_str()) ? 0 : Failed(-1);
}

Fd Create_New_File(const char *path, unsigned permissions)
{
    const DWORD attributes = permissions & 0222 ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
    return Create_File(path, GENERIC_WRITE, 0, CREATE_NEW, attributes);
}

int Make_Directory(const char *path)
{
    if (QUARVEL_FAILS_NOW(Make))
        return -1;
    std::wstring wide;
    if (!Wide_Path(path, wide))
        return -1;
    return ::CreateDirectoryW(wide.c_str(), nullptr) ? 0 : Failed(-1);
}

int Remove_Directory(const char *path)
{
    if (QUARVEL_FAILS_NOW(Remove))
        return -1;
    std::wstring wide;
    if (!Wide_Path(path, wide))
        return -1;
    return ::RemoveDirectoryW(wide.c_str()) ? 0 : Failed(-1);
}

Fd Create_File(const char *path, DWORD access, DWORD share, DWORD disposition, DWORD flags)
{
    if (QUARVEL_FAILS_NOW(Open))
        return No_Fd;
    std::wstring wide;
    if (!Wide_Path(path, wide))
        return No_Fd;
    const HANDLE file = ::CreateFileW(wide.c_str(), access, share, nullptr, disposition, flags, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Failed(No_Fd);
    return reinterpret_cast<Fd>(file);
}

int Handle_Info(Fd fd, File_Info &info)
{
    if (QUARVEL_FAILS_NOW(Stat))
        return -1;
    const HANDLE file = Handle_Of(fd);
    const DWORD type = ::GetFileType(file);
    if (type == FILE_TYPE_UNKNOWN && ::GetLastError() != NO_ERROR)
        return Failed(-1);
    if (type != FILE_TYPE_DISK) {
        info = File_Info{};
        return 0;
    }
    BY_HANDLE_FILE_INFORMATION facts{};
    if (!::GetFileInformationByHandle(file, &facts))
        return Failed(-1);
    info.kind = Kind_Of(facts, file);
    info.device = facts.dwVolumeSerialNumber;
    info.inode = Joined(facts.nFileIndexHigh, facts.nFileIndexLow);
    info.size = Joined(facts.nFileSizeHigh, facts.nFileSizeLow);
    info.modified_ns = Nanoseconds_Since_1970(facts.ftLastWriteTime);
    info.permissions = Permissions_Of(facts);
    return 0;
}

DWORD Attributes_Of(const char *path)
{
    if (QUARVEL_FAILS_NOW(Stat))
        return INVALID_FILE_ATTRIBUTES;
    std::wstring wide;
    if (!Wide_Path(path, wide))
        return INVALID_FILE_ATTRIBUTES;
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    return attributes == INVALID_FILE_ATTRIBUTES ? Failed(attributes) : attributes;
}

int Find_Name(const char *path, std::wstring &stored)
{
    if (QUARVEL_FAILS_NOW(List))
        return -1;
    std::wstring wide;
    if (!Wide_Path(path, wide))
        return -1;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileExW(wide.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                             0);
    if (search == INVALID_HANDLE_VALUE)
        return Failed(-1);
    ::FindClose(search);
    stored = found.cFileName;
    return 0;
}

HANDLE Find_First(const char *directory, WIN32_FIND_DATAW &found)
{
    if (QUARVEL_FAILS_NOW(List))
        return INVALID_HANDLE_VALUE;
    std::wstring wide_directory;
    if (!Wide_Path(directory, wide_directory))
        return INVALID_HANDLE_VALUE;
    std::wstring pattern = wide_directory;
    // "C:" is the current directory of drive C, "C:\" its root: neither
    // takes a separator before the pattern.
    if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/' && pattern.back() != L':')
        pattern += L'\\';
    pattern += L'*';
    const HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                             nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search != INVALID_HANDLE_VALUE)
        return search;
    // A file in the directory's place is no directory, whatever error the
    // search gave (Windows and Wine give different ones).
    const DWORD error = ::GetLastError();
    const DWORD attributes = ::GetFileAttributesW(wide_directory.c_str());
    errno = attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) ? ENOTDIR
                                                                                              : Errno_Of(error);
    return search;
}

bool Find_Next(HANDLE search, WIN32_FIND_DATAW &found)
{
    if (QUARVEL_FAILS_NOW(List))
        return false;
    if (::FindNextFileW(search, &found))
        return true;
    const DWORD error = ::GetLastError();
    errno = error == ERROR_NO_MORE_FILES ? 0 : Errno_Of(error);
    return false;
}

int Find_Close(HANDLE search)
{
    const bool closed = ::FindClose(search);
    if (QUARVEL_FAILS_NOW(Close))
        return -1;
    return closed ? 0 : Failed(-1);
}

int Replace_File(const char *replaced, const char *replacement)
{
    if (QUARVEL_FAILS_NOW(Rename))
        return -1;
    std::wstring wide_replaced, wide_replacement;
    if (!Wide_Path(replaced, wide_replaced) || !Wide_Path(replacement, wide_replacement))
        return -1;
    if (::ReplaceFileW(wide_replaced.c_str(), wide_replacement.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                       nullptr, nullptr))
        return 0;
    // This failure leaves the replaced file gone and the replacement under
    // its own name: the move finishes the replacement.
    if (::GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT
        && ::MoveFileExW(wide_replacement.c_str(), wide_replaced.c_str(), MOVEFILE_WRITE_THROUGH))
        return 0;
    return Failed(-1);
}

int Rename_No_Replace(const char *from, const char *to)
{
    if (QUARVEL_FAILS_NOW(Rename_No_Replace))
        return -1;
    std::wstring wide_from, wide_to;
    if (!Wide_Path(from, wide_from) || !Wide_Path(to, wide_to))
        return -1;
    return ::MoveFileExW(wide_from.c_str(), wide_to.c_str(), MOVEFILE_WRITE_THROUGH) ? 0 : Failed(-1);
}

// GetModuleFileNameW says a path was cut short only by filling the buffer.
int Module_File_Name(std::string &path)
{
    if (QUARVEL_FAILS_NOW(Stat))
        return -1;
    std::wstring wide(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, wide.data(), static_cast<DWORD>(wide.size()));
        if (length == 0)
            return Failed(-1);
        if (length < wide.size()) {
            wide.resize(length);
            if (!Utf8_Name(wide.c_str(), path)) {
                errno = EINVAL;
                return -1;
            }
            return 0;
        }
        wide.resize(wide.size() * 2);
    }
}

int Move_File(const char *from, const char *to)
{
    if (QUARVEL_FAILS_NOW(Rename))
        return -1;
    std::wstring wide_from, wide_to;
    if (!Wide_Path(from, wide_from) || !Wide_Path(to, wide_to))
        return -1;
    return ::MoveFileExW(wide_from.c_str(), wide_to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
             ? 0
             : Failed(-1);
}

HANDLE Open_Directory_To_Watch(const char *path)
{
    if (QUARVEL_FAILS_NOW(Watch))
        return INVALID_HANDLE_VALUE;
    std::wstring wide;
    if (!Wide_Path(path, wide))
        return INVALID_HANDLE_VALUE;
    const HANDLE directory = ::CreateFileW(wide.c_str(), FILE_LIST_DIRECTORY,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED,
                                           nullptr);
    return directory == INVALID_HANDLE_VALUE ? Failed(directory) : directory;
}

int Read_Directory_Changes(HANDLE directory, void *buffer, DWORD size, DWORD filter, OVERLAPPED &overlapped)
{
    if (QUARVEL_FAILS_NOW(Watch))
        return -1;
    return ::ReadDirectoryChangesW(directory, buffer, size, FALSE, filter, nullptr, &overlapped, nullptr)
             ? 0
             : Failed(-1);
}

} // namespace sys

} // namespace files
