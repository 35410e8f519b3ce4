#include "files/atomic_replace.h"

#include <cerrno>

#include "files/file_status.h"
#include "files/regular_file.h"
#include "files/system_calls_win32.h"
#include "files/temporary_name.h"

namespace files {

namespace {

// What stands under the target's name: 0 when nothing does, EEXIST for a
// regular file, which is replaced; an error for anything else. A target
// that cannot be looked at is not replaced. Replace_All_But_Directories
// looks at the name itself: a link there (not a junction, which is a
// directory's) or another kind of file gives 0 too, since moving the new
// file over the name replaces the link itself, never what it names.
int What_Is_Replaced(const std::string &target, If_Taken if_taken)
{
    const bool follow = if_taken == If_Taken::Replace;
    const File_Status status = follow ? Status_Of(target) : Link_Status_Of(target);
    if (status.error == ENOENT)
        return 0;
    if (!status.Found())
        return status.error;
    if (status.Regular())
        return EEXIST;
    if (status.Directory() || (status.Link() && Status_Of(target).Directory()))
        return EISDIR;
    return follow ? EINVAL : 0;
}

} // namespace

// Windows cannot make a file without a name: the new content goes under a
// temporary name from the start. No one else may open it meanwhile.
void Atomic_Replace::Start()
{
    error_ = With_Temporary_Name(Directory_Of(target_), temporary_, [this](const std::string &name) {
        file_ = Unique_Fd(sys::Create_New_File(name.c_str(), permissions_));
        return file_.Valid() ? 0 : errno;
    });
}

// A free name takes the new file by a move that never replaces. An existing
// target, when it may be replaced, is replaced with ReplaceFileW, which gives
// the new file the old one's attributes and access rights. Either is one
// step: the target is the old file (or none) or the new one.
int Atomic_Replace::Install()
{
    if (!content_->Flush())
        return content_->Error();
    const int replaced = if_taken_ != If_Taken::Refuse ? What_Is_Replaced(target_, if_taken_) : 0;
    if (replaced != 0 && replaced != EEXIST)
        return replaced;
    if (const int error = Sync(file_))
        return error;
    if (sys::Handle_Info(file_.Get(), placed_) != 0)
        return errno;
    if (const int error = file_.Close())
        return error;
    if (if_taken_ == If_Taken::Refuse)
        return sys::Rename_No_Replace(temporary_.c_str(), target_.c_str()) == 0 ? Installed_Now() : errno;
    int moved = replaced == EEXIST ? sys::Replace_File(target_.c_str(), temporary_.c_str()) : -1;
    // A target removed meanwhile leaves the name free.
    if (moved != 0 && (replaced != EEXIST || errno == ENOENT))
        moved = sys::Move_File(temporary_.c_str(), target_.c_str());
    if (moved != 0)
        return errno;
    return Installed_Now();
}

} // namespace files
