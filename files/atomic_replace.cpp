#include "files/atomic_replace.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

#include "files/regular_file.h"
#include "files/system_calls.h"

namespace files {

namespace {

constexpr int Name_Attempts = 16;
constexpr int New_File_Flags = O_WRONLY | O_NOCTTY | O_CLOEXEC;
// Mode 0666 lets the kernel apply the umask, as for any new file.
constexpr mode_t New_File_Mode = 0666;

// The target's directory part, separator included ("" for a bare name).
std::string Directory_Part(const std::string &target)
{
    const std::size_t separator = target.rfind('/');
    return separator == std::string::npos ? std::string() : target.substr(0, separator + 1);
}

// Hidden, so that a name left by a killed program shows in no listing of
// skins, and short, so that it fits wherever the target's name fits.
std::string Temporary_Name()
{
    static std::mt19937_64 generator{std::random_device{}()};
    char name[32];
    std::snprintf(name, sizeof name, ".quarvel-%012llx.tmp",
                  static_cast<unsigned long long>(generator() & 0xFFFFFFFFFFFFull));
    return name;
}

// The errors of a file system (or a kernel) that cannot make unnamed files.
bool Unnamed_Files_Refused(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Tries fresh temporary names beside `target` until `make` takes one (0) or
// fails for another reason than the name being in use.
template <typename Make>
int With_Temporary_Name(const std::string &target, std::string &name, Make make)
{
    int error = EEXIST;
    for (int attempt = 0; attempt < Name_Attempts && error == EEXIST; ++attempt) {
        name = Directory_Part(target) + Temporary_Name();
        error = make(name);
    }
    if (error != 0)
        name.clear();
    return error;
}

} // namespace

Atomic_Replace::Atomic_Replace(std::string target) : target_(std::move(target))
{
    if (!Can_Name_A_File(target_)) {
        error_ = target_.empty() ? ENOENT : EINVAL;
        return;
    }
    const std::string directory = Directory_Part(target_);
    file_ = Unique_Fd(sys::Open(directory.empty() ? "." : directory.c_str(), O_TMPFILE | New_File_Flags,
                                New_File_Mode));
    if (!file_.Valid() && Unnamed_Files_Refused(errno)) {
        error_ = With_Temporary_Name(target_, temporary_, [this](const std::string &name) {
            file_ = Unique_Fd(sys::Open(name.c_str(), O_CREAT | O_EXCL | New_File_Flags, New_File_Mode));
            return file_.Valid() ? 0 : errno;
        });
    } else if (!file_.Valid()) {
        error_ = errno;
    }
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

// The permission bits of the file replaced. Only a free name lets the new
// file keep its own: a target that cannot be looked at is not replaced by
// a file that would open it up, or lock its owner out. Nothing but a
// regular file is replaced: not a directory, nor a FIFO or a device.
int Atomic_Replace::Keep_Permissions()
{
    struct stat status {};
    if (sys::Stat(target_.c_str(), &status) != 0)
        return errno == ENOENT ? 0 : errno;
    if (!S_ISREG(status.st_mode))
        return S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    return sys::Fchmod(file_.Get(), status.st_mode & 07777) == 0 ? 0 : errno;
}

// An unnamed file gets its temporary name only now that it is whole.
int Atomic_Replace::Name_Temporary()
{
    if (!temporary_.empty())
        return 0;
    return With_Temporary_Name(target_, temporary_, [this](const std::string &name) {
        return sys::Link_Unnamed(file_.Get(), name.c_str()) == 0 ? 0 : errno;
    });
}

int Atomic_Replace::Install()
{
    if (!content_->Flush())
        return content_->Error();
    if (const int error = Keep_Permissions())
        return error;
    if (const int error = Sync(file_))
        return error;
    if (const int error = Name_Temporary())
        return error;
    if (const int error = file_.Close())
        return error;
    if (sys::Rename(temporary_.c_str(), target_.c_str()) != 0)
        return errno;
    installed_ = true;
    return Sync_Directory_Of(target_);
}

int Atomic_Replace::Commit()
{
    if (error_ == 0 && !installed_)
        Fail(Install());
    return error_;
}

} // namespace files
