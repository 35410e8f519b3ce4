#include "support/test_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace test_support {

namespace fs = std::filesystem;

bool Write_File(const std::string &path, const std::string &bytes)
{
    std::ofstream file(fs::u8path(path), std::ios::binary | std::ios::trunc);
    file << bytes;
    return static_cast<bool>(file.flush());
}

std::optional<std::string> Read_File(const std::string &path)
{
    std::error_code error;
    if (fs::is_directory(fs::u8path(path), error))
        return std::nullopt;
    std::ifstream in(fs::u8path(path), std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> Entries_Below(const std::string &directory)
{
    std::set<std::string> entries;
    std::error_code error;
    const fs::path root = fs::u8path(directory);
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error))
        entries.insert(it->path().lexically_relative(root).generic_u8string());
    return entries;
}

#ifndef _WIN32
unsigned Mode_Of(const std::string &path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

bool Running_As_Root()
{
    return ::geteuid() == 0;
}

int Exit_Code_As_Nobody(const std::function<int()> &probe)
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
#endif

} // namespace test_support
