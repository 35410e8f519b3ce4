#include "files/atomic_replace.h"

#include <cerrno>
#include <utility>

#include "files/regular_file.h"
#include "files/system_calls.h"

namespace files {

Atomic_Replace::Atomic_Replace(std::string target, If_Taken if_taken, unsigned permissions)
    : target_(std::move(target)), if_taken_(if_taken), permissions_(permissions)
{
    if (!Can_Name_A_File(target_)) {
        error_ = target_.empty() ? ENOENT : EINVAL;
        return;
    }
    Start();
    if (file_.Valid())
        content_.emplace(file_.Get());
}

Atomic_Replace::~Atomic_Replace()
{
    file_.Close();
    if (!installed_ && !temporary_.empty())
        sys::Unlink(temporary_.c_str());
}

void Atomic_Replace::Fail(int error)
{
    if (error_ == 0)
        error_ = error;
}

bool Atomic_Replace::Write(const char *data, std::size_t size)
{
    if (error_ == 0 && !installed_ && !content_->Write(data, size))
        Fail(content_->Error());
    return error_ == 0;
}

int Atomic_Replace::Commit()
{
    if (error_ == 0 && !installed_)
        Fail(Install());
    return error_;
}

// A failure to close or to flush the directory is told with the file in place.
int Atomic_Replace::Installed_Now()
{
    installed_ = true;
    if (const int error = file_.Close())
        return error;
    return Sync_Directory_Of(target_);
}

int Atomic_Replace::Withdraw()
{
    if (!installed_)
        return 0;
    const File_Status now = Link_Status_Of(target_);
    if (!now.Found())
        return now.error == ENOENT ? 0 : now.error;
    if (now.status.device != placed_.device || now.status.inode != placed_.inode)
        return 0;
    if (sys::Unlink(target_.c_str()) != 0)
        return errno;
    installed_ = false;
    return 0;
}

} // namespace files
