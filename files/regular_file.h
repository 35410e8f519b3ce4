#pragma once

#include <cstddef>
#include <string>

#include "files/file_status.h"
#include "files/unique_fd.h"

// Opening regular files. The name is opened first, without blocking, and the
// open file itself is then checked: nothing put under the name in between
// can slip past the check, and a FIFO, a device or a directory is refused
// without ever blocking the program. Symbolic links to regular files count
// as the files they name. Files are opened in binary, on every system: the
// bytes read are the bytes on disk. On Windows others may still read, rename
// and remove a file while it is open here, but not write to it.
namespace files {

// An open regular file, or the errno that explains why there is none.
struct Opened_File {
    Unique_Fd fd;
    int error = 0;    // 0 when fd is open
    File_Info status; // of the open file
    bool Opened() const { return fd.Valid(); }
    unsigned Permissions() const { return status.permissions; }
    static Opened_File Failure(int error)
    {
        Opened_File file;
        file.error = error;
        return file;
    }
};

// False for the empty path and for a path holding a NUL byte, which the
// system would cut short and so open some other file.
bool Can_Name_A_File(const std::string &path);

// Opens a regular file for reading. Errors: those of opening and looking at
// it (ENOENT for a missing file), EISDIR for a directory, EINVAL for another
// kind of file or a path that cannot name one.
Opened_File Open_Regular_File(const std::string &path);
// The same for the file that stands under the name itself: a symbolic link
// there (on Windows any reparse point, a junction too) is never followed,
// and gives ELOOP. Links in the directories above are followed.
Opened_File Open_Regular_File_Not_Followed(const std::string &path);

// The whole content of a regular file of at most `max_bytes` bytes.
struct Whole_File {
    std::string bytes;
    int error = 0;    // 0 when read; EFBIG when the file is larger than allowed
    File_Info status; // of the file read, when it opened
};
Whole_File Read_Whole_File(const std::string &path, std::size_t max_bytes);

// Makes what was written to the file durable: 0 or the errno of the flush.
int Sync(const Unique_Fd &fd);

// Makes the entries of the directory holding `path` durable (a new name, a
// rename): 0 or an errno. File systems that cannot sync a directory count
// as done, and so does Windows, which has no such call: there a rename
// asked to write through is durable once made.
int Sync_Directory_Of(const std::string &path);

} // namespace files
