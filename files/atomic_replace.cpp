#include "files/atomic_replace.h"

#include <cerrno>
#include <utility>

#include "files/regular_file.h"
#include "files/system_calls.h"

namespace files {

Atomic_Replace::Atomic_Replace(std::string target) : target_(std::move(target))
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

} // namespace files
