#include "settings/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace settings {

namespace {

constexpr std::size_t Flush_Threshold = 64 * 1024;
constexpr int Name_Attempts = 16;

std::string Directory_Of(const std::string &target)
{
    const std::filesystem::path parent = std::filesystem::path(target).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

std::string Random_Suffix()
{
    static std::mt19937 generator{std::random_device{}()};
    static const char Hex[] = "0123456789abcdef";
    std::string suffix(8, '0');
    for (char &c : suffix)
        c = Hex[generator() % 16];
    return suffix;
}

// Makes the file's directory entry durable too; best effort, since the rename
// has already happened when this runs.
void Sync_Directory(const std::string &directory)
{
    Unique_Fd fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid())
        ::fsync(fd.Get());
}

} // namespace

Atomic_Replacement::Atomic_Replacement(std::string target) : target_(std::move(target))
{
    const std::string directory = Directory_Of(target_);
    for (int attempt = 0; attempt < Name_Attempts && !file_.Valid(); ++attempt) {
        std::string name = directory + "/.profile-" + Random_Suffix() + ".tmp";
        // Mode 0666 lets the kernel apply the umask, as for any new file.
        file_ = Unique_Fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file_.Valid())
            temporary_ = std::move(name);
        else if (errno != EEXIST)
            break;
    }
}

Atomic_Replacement::~Atomic_Replacement()
{
    if (!committed_)
        Discard();
}

void Atomic_Replacement::Write(std::string_view bytes)
{
    if (failed_ || !Started())
        return;
    pending_.append(bytes);
    if (pending_.size() >= Flush_Threshold)
        Flush();
}

bool Atomic_Replacement::Flush()
{
    std::size_t done = 0;
    while (!failed_ && done < pending_.size()) {
        const ssize_t count = ::write(file_.Get(), pending_.data() + done, pending_.size() - done);
        if (count >= 0)
            done += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            failed_ = true;
    }
    pending_.clear();
    return !failed_;
}

bool Atomic_Replacement::Commit(std::optional<unsigned> permissions)
{
    if (!Started() || failed_ || !Flush())
        return false;
    if (permissions && ::fchmod(file_.Get(), *permissions) != 0)
        return false;
    if (::fsync(file_.Get()) != 0 || !file_.Close())
        return false;
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0)
        return false;
    committed_ = true;
    Sync_Directory(Directory_Of(target_));
    return true;
}

void Atomic_Replacement::Discard()
{
    file_.Close();
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

} // namespace settings
