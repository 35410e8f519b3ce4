#include "support/scratch_mount_posix.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <sched.h>
#include <sys/mount.h>

namespace test_support {

namespace {

// Enters a private mount namespace once: mounts made afterwards stay
// invisible to the rest of the system.
const std::string &Namespace_Failure()
{
    static const std::string failure = []() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0)
            return std::string("no private mount namespace: ") + std::strerror(errno);
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("mounts cannot be made private: ") + std::strerror(errno);
        return std::string();
    }();
    return failure;
}

} // namespace

std::string Scratch_Mount::Unavailable_Reason()
{
    return Namespace_Failure();
}

Scratch_Mount::Scratch_Mount(std::string directory, std::size_t bytes)
    : directory_(std::move(directory)), options_("size=" + std::to_string(bytes) + ",mode=0755")
{
    mounted_ = Namespace_Failure().empty()
            && ::mount("tmpfs", directory_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options_.c_str()) == 0;
}

Scratch_Mount::~Scratch_Mount()
{
    if (mounted_)
        ::umount2(directory_.c_str(), MNT_DETACH);
}

bool Scratch_Mount::Make_Read_Only()
{
    return mounted_
        && ::mount("tmpfs", directory_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                   options_.c_str())
               == 0;
}

} // namespace test_support
