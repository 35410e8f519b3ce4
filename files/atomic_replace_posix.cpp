#include "files/atomic_replace.h"

#include <cerrno>

#include <fcntl.h>

#include "files/regular_file.h"
#include "files/system_calls_posix.h"
#include "files/temporary_name.h"

namespace files {

namespace {

// Mode 0666 lets the kernel apply the umask, as for any new file.
constexpr mode_t New_File_Mode = 0666;

// The errors of a file system (or a kernel) that cannot make unnamed files.
bool Unnamed_Files_Refused(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// The permission bits of the file replaced. Only a free name lets the new
// file keep its own: a target that cannot be looked at is not replaced by
// a file that would open it up, or lock its owner out. Nothing but a
// regular file is replaced: not a directory, nor a FIFO or a device.
int Keep_Permissions(const std::string &target, const Unique_Fd &file)
{
    File_Info status;
    if (sys::Stat(target.c_str(), status) != 0)
        return errno == ENOENT ? 0 : errno;
    if (status.kind != File_Kind::Regular)
        return status.kind == File_Kind::Directory ? EISDIR : EINVAL;
    return sys::Fchmod(file.Get(), status.permissions) == 0 ? 0 : errno;
}

} // namespace

// The new content goes into a file with no name (O_TMPFILE), or under a
// temporary name where the file system cannot make one.
void Atomic_Replace::Start()
{
    const std::string directory = Directory_Part(target_);
    file_ = Unique_Fd(sys::Open(directory.empty() ? "." : directory.c_str(),
                                O_TMPFILE | O_WRONLY | O_NOCTTY | O_CLOEXEC, New_File_Mode));
    if (file_.Valid())
        return;
    if (!Unnamed_Files_Refused(errno)) {
        error_ = errno;
        return;
    }
    error_ = With_Temporary_Name(target_, temporary_, [this](const std::string &name) {
        file_ = Unique_Fd(sys::Create_New_File(name.c_str(), New_File_Mode));
        return file_.Valid() ? 0 : errno;
    });
}

int Atomic_Replace::Install()
{
    if (!content_->Flush())
        return content_->Error();
    if (const int error = Keep_Permissions(target_, file_))
        return error;
    if (const int error = Sync(file_))
        return error;
    // An unnamed file gets its temporary name only now that it is whole.
    if (temporary_.empty()) {
        const int error = With_Temporary_Name(target_, temporary_, [this](const std::string &name) {
            return sys::Link_Unnamed(file_.Get(), name.c_str()) == 0 ? 0 : errno;
        });
        if (error != 0)
            return error;
    }
    if (const int error = file_.Close())
        return error;
    if (sys::Rename(temporary_.c_str(), target_.c_str()) != 0)
        return errno;
    installed_ = true;
    return Sync_Directory_Of(target_);
}

} // namespace files
