#include "support/hostile_case_posix.h"

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <system_error>

namespace test_support {

void Make_Fifo(const std::string &path)
{
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
}

Scratch_Mount *Mount(Case_Run &run, const std::string &directory, std::size_t bytes)
{
    if (const std::string reason = Scratch_Mount::Unavailable_Reason(); !reason.empty()) {
        run.Skip(reason);
        return nullptr;
    }
    auto mount = std::make_shared<Scratch_Mount>(directory, bytes);
    run.at_end.push_back([mount]() mutable { mount.reset(); });
    if (!mount->Mounted()) {
        run.Skip("tmpfs cannot be mounted here");
        return nullptr;
    }
    return mount.get();
}

void Make_Read_Only(Case_Run &run, const std::string &directory, const std::function<void()> &fill)
{
    namespace fs = std::filesystem;
    if (!Running_As_Root()) {
        fill();
        fs::permissions(directory, fs::perms::owner_read | fs::perms::owner_exec);
        run.at_end.push_back([directory] {
            std::error_code ignored;
            fs::permissions(directory, fs::perms::owner_all, fs::perm_options::add, ignored);
        });
        return;
    }
    Scratch_Mount *mount = Mount(run, directory, 4 * MiB);
    if (!mount)
        return;
    fill();
    if (!mount->Make_Read_Only())
        run.Skip("the tmpfs cannot be made read-only");
}

} // namespace test_support
