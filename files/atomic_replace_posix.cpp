#include "files/atomic_replace.h"

#include <cerrno>

#include <fcntl.h>

#include "files/regular_file.h"
#include "files/system_calls_posix.h"
#include "files/temporary_name.h"

namespace files {

namespace {

// The errors of a file system (or a kernel) that cannot make unnamed files.
bool Unnamed_Files_Refused(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// What stands under the target's name: 0 when nothing does, EEXIST for
// what is replaced, whose permission bits `file` then takes when it is a
// regular file. Only a free name lets the new file keep its own: a target
// that cannot be looked at is not replaced by a file that would open it up,
// or lock its owner out. If_Taken::Replace follows a link and replaces
// nothing but a regular file: not a directory, nor a FIFO or a device.
// Replace_All_But_Directories looks at the name itself: a link, a FIFO or a
// device is replaced, and the new file keeps its own permission bits.
int Take_Permissions_Of(const std::string &target, If_Taken if_taken, const Unique_Fd &file)
{
    const bool follow = if_taken == If_Taken::Replace;
    File_Info status;
    if ((follow ? sys::Stat(target.c_str(), status) : sys::Lstat(target.c_str(), status)) != 0)
        return errno == ENOENT ? 0 : errno;
    if (status.kind == File_Kind::Directory)
        return EISDIR;
    if (status.kind != File_Kind::Regular)
        return follow ? EINVAL : EEXIST;
    return sys::Fchmod(file.Get(), status.permissions) == 0 ? EEXIST : errno;
}

} // namespace

// The new content goes into a file with no name (O_TMPFILE), or under a
// temporary name where the file system cannot make one.
void Atomic_Replace::Start()
{
    const std::string directory = Directory_Of(target_);
    file_ = Unique_Fd(sys::Open(directory.c_str(), O_TMPFILE | O_WRONLY | O_NOCTTY | O_CLOEXEC,
                                permissions_ & 0777));
    if (file_.Valid())
        return;
    if (!Unnamed_Files_Refused(errno)) {
        error_ = errno;
        return;
    }
    error_ = With_Temporary_Name(directory, temporary_, [this](const std::string &name) {
        file_ = Unique_Fd(sys::Create_New_File(name.c_str(), permissions_));
        return file_.Valid() ? 0 : errno;
    });
}

// Everything slow (the flush of the content) is done before the new file
// gets any name; from then on it is named and put in place with nothing
// between.
int Atomic_Replace::Install()
{
    if (!content_->Flush())
        return content_->Error();
    int taken = 0;
    if (if_taken_ != If_Taken::Refuse) {
        taken = Take_Permissions_Of(target_, if_taken_, file_);
        if (taken != 0 && taken != EEXIST)
            return taken;
    }
    if (const int error = Sync(file_))
        return error;
    if (sys::Fstat(file_.Get(), placed_) != 0)
        return errno;
    if (temporary_.empty() && taken == 0) {
        if (sys::Link_Unnamed(file_.Get(), target_.c_str()) == 0)
            return Installed_Now();
        // A file put under the name meanwhile is replaced as any other.
        if (errno != EEXIST || if_taken_ == If_Taken::Refuse)
            return errno;
    }
    if (temporary_.empty()) {
        const int error = With_Temporary_Name(Directory_Of(target_), temporary_, [this](const std::string &name) {
            return sys::Link_Unnamed(file_.Get(), name.c_str()) == 0 ? 0 : errno;
        });
        if (error != 0)
            return error;
    }
    const int renamed = if_taken_ == If_Taken::Refuse ? sys::Rename_No_Replace(temporary_.c_str(), target_.c_str())
                                                      : sys::Rename(temporary_.c_str(), target_.c_str());
    if (renamed != 0)
        return errno;
    return Installed_Now();
}

} // namespace files
