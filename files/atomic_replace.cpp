#include "files/atomic_replace.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/regular_file.h"

namespace files {

namespace {

constexpr int Name_Attempts = 16;

// The target's directory part, separator included ("" for a bare name).
std::string Directory_Part(const std::string &target)
{
    const std::size_t separator = target.rfind('/');
    return separator == std::string::npos ? std::string() : target.substr(0, separator + 1);
}

// Hidden, so that a temporary left by a killed program shows in no listing
// of skins, and short, so that it fits wherever the target's name fits.
std::string Temporary_Name()
{
    static std::mt19937_64 generator{std::random_device{}()};
    char name[32];
    std::snprintf(name, sizeof name, ".quarvel-%012llx.tmp",
                  static_cast<unsigned long long>(generator() & 0xFFFFFFFFFFFFull));
    return name;
}

// The permission bits the new file takes over; none when there is no
// regular file to replace (a new file then keeps its creation mode).
bool Permissions_Of(const std::string &target, mode_t &permissions)
{
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    permissions = status.st_mode & 07777;
    return true;
}

} // namespace

Atomic_Replace::Atomic_Replace(std::string target) : target_(std::move(target))
{
    if (!Can_Name_A_File(target_)) {
        error_ = target_.empty() ? ENOENT : EINVAL;
        return;
    }
    const std::string directory = Directory_Part(target_);
    for (int attempt = 0; attempt < Name_Attempts; ++attempt) {
        std::string name = directory + Temporary_Name();
        // Mode 0666 lets the kernel apply the umask, as for any new file.
        file_ = Unique_Fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666));
        if (file_.Valid()) {
            temporary_ = std::move(name);
            return;
        }
        error_ = errno;
        if (error_ != EEXIST)
            return;
    }
}

Atomic_Replace::~Atomic_Replace()
{
    if (!committed_ && !temporary_.empty()) {
        file_.Close();
        ::unlink(temporary_.c_str());
    }
}

void Atomic_Replace::Fail(int error)
{
    if (error_ == 0)
        error_ = error;
}

bool Atomic_Replace::Write(const char *data, std::size_t size)
{
    if (error_ == 0)
        Fail(Write_All(file_.Get(), data, size));
    return error_ == 0;
}

int Atomic_Replace::Install()
{
    mode_t permissions = 0;
    if (Permissions_Of(target_, permissions) && ::fchmod(file_.Get(), permissions) != 0)
        return errno;
    if (const int error = Sync(file_))
        return error;
    if (const int error = file_.Close())
        return error;
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0)
        return errno;
    committed_ = true;
    return Sync_Directory_Of(target_);
}

int Atomic_Replace::Commit()
{
    if (error_ == 0 && !committed_)
        Fail(Install());
    return error_;
}

} // namespace files
