#pragma once

#include <string>

#include <windows.h>

#include "files/file_status.h"
#include "files/system_calls.h"

// The system calls of the file layer that only Windows has (see
// system_calls.h), and the edge where the program's UTF-8 names meet the
// system's UTF-16 ones.
namespace files::sys {

// The UTF-16 form of a UTF-8 path; false, errno EINVAL, when it is not
// UTF-8, or ENAMETOOLONG when a name in it is longer than 255 UTF-16 units
// (no Windows file can have such a name). A path too long for Windows'
// plain form is given in its long one (long_path.h).
bool Wide_Path(const char *path, std::wstring &wide);
// The UTF-8 form of a name or an argument the system gave; false when it is not whole
// UTF-16 (a lone surrogate).
bool Utf8_Name(const wchar_t *name, std::string &utf8);
// The errno nearest to a Win32 error (EIO for one without a near match).
int Errno_Of(DWORD error);

HANDLE Handle_Of(Fd fd);
// CreateFileW with OPEN_EXISTING or CREATE_NEW; No_Fd on a failure.
Fd Create_File(const char *path, DWORD access, DWORD share, DWORD disposition, DWORD flags);
// GetFileType and GetFileInformationByHandle, told as File_Info: what is
// not a file on a disk (a pipe, a console, a device) is Other.
int Handle_Info(Fd fd, File_Info &info);
// GetFileAttributesW: INVALID_FILE_ATTRIBUTES on a failure.
DWORD Attributes_Of(const char *path);
// FindFirstFileExW on every entry of `directory`, and FindNextFileW:
// INVALID_HANDLE_VALUE, or false with errno 0 at the end, errno set on a failure.
HANDLE Find_First(const char *directory, WIN32_FIND_DATAW &found);
bool Find_Next(HANDLE search, WIN32_FIND_DATAW &found);
int Find_Close(HANDLE search);
// FindFirstFileExW on the one name `path` (no wildcards), closed at once:
// the name as the directory stores it, in its own letter case.
int Find_Name(const char *path, std::wstring &stored);
// ReplaceFileW, with no backup: the replaced file's attributes and rights
// stay; its old content goes.
int Replace_File(const char *replaced, const char *replacement);
// MoveFileExW, replacing what is there, written through to the disk.
int Move_File(const char *from, const char *to);
// GetModuleFileNameW of the program itself, in UTF-8, whatever its length.
int Module_File_Name(std::string &path);
// Moves one file (a link as itself) to the Recycle Bin through the shell's
// IFileOperation, allowing undo: 0, with `recycled` the file's path in the
// bin. Never deletes instead: a file the bin cannot take (its drive has no
// bin, or the file is too large for it) is refused with ENOTSUP. ENOSYS
// where the shell has no working IFileOperation (Wine).
int Recycle(const char *path, std::string &recycled);
// The same through SHFileOperationW, which tells no path in the bin.
int Recycle_With_Old_Shell(const char *path);
// A directory opened to watch its entries, for overlapped reads, sharing
// everything, so that it can still be renamed or removed meanwhile:
// INVALID_HANDLE_VALUE on a failure.
HANDLE Open_Directory_To_Watch(const char *path);
// ReadDirectoryChangesW of the directory's own entries, overlapped: the
// read ends when changes came, and signals `overlapped.hEvent`.
int Read_Directory_Changes(HANDLE directory, void *buffer, DWORD size, DWORD filter, OVERLAPPED &overlapped);

} // namespace files::sys
