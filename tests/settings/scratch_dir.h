#pragma once
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// A temporary directory for one test, removed with everything in it afterwards.
class Scratch_Dir
{
public:
    Scratch_Dir()
    {
        const char *base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/quarvel-settings-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a scratch directory");
        root_ = pattern;
    }
    ~Scratch_Dir()
    {
        std::error_code ignored;
        // Give back write permission that a test may have taken away.
        for (const auto &entry : std::filesystem::recursive_directory_iterator(root_, ignored))
            if (entry.is_directory(ignored))
                ::chmod(entry.path().c_str(), 0700);
        ::chmod(root_.c_str(), 0700);
        std::filesystem::remove_all(root_, ignored);
    }
    Scratch_Dir(const Scratch_Dir &) = delete;
    Scratch_Dir &operator=(const Scratch_Dir &) = delete;

    std::string Root() const { return root_; }
    std::string Path(const std::string &name) const { return root_ + "/" + name; }

    std::string Write(const std::string &name, const std::string &bytes) const
    {
        const std::string path = Path(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Every name in the directory, hidden ones included.
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(root_))
            names.insert(entry.path().filename().string());
        return names;
    }

private:
    std::string root_;
};

inline std::string Read_Bytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline unsigned Mode_Of(const std::string &path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

inline bool Running_As_Root()
{
    return ::geteuid() == 0;
}

// The account that owns nothing here.
constexpr uid_t Nobody = 65534;

// Runs `probe` in a child process that has given up root for `nobody`, so
// permissions apply as they do to a normal user; root is exempt from them.
// The child's exit code: the probe's answer, or 255 when the child could not
// change its user.
inline int Exit_Code_As_Nobody(const std::function<int()> &probe)
{
    const pid_t child = ::fork();
    if (child < 0)
        return 255;
    if (child == 0) {
        if (::setresgid(Nobody, Nobody, Nobody) != 0 || ::setresuid(Nobody, Nobody, Nobody) != 0)
            ::_exit(255);
        ::_exit(probe());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 255;
    return WEXITSTATUS(status);
}
