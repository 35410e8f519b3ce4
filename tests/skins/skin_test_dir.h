#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include <unistd.h>

// A fresh directory under the system's temporary directory, removed with
// everything in it (permissions restored first) when the test ends.
class Skin_Test_Dir {
public:
    Skin_Test_Dir()
    {
        static std::atomic<int> serial{0};
        root_ = std::filesystem::temp_directory_path() /
                ("quarvel-skins-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~Skin_Test_Dir()
    {
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(root_, error);
             it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->is_directory(error) && !it->is_symlink(error))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, error);
        }
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     error);
        std::filesystem::remove_all(root_, error);
    }
    Skin_Test_Dir(const Skin_Test_Dir &) = delete;
    Skin_Test_Dir &operator=(const Skin_Test_Dir &) = delete;

    std::string Path() const { return root_.string(); }
    std::string Path(const std::string &name) const { return (root_ / name).string(); }

private:
    std::filesystem::path root_;
};

inline void Write_File(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::optional<std::string> Read_File(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in || std::filesystem::is_directory(path))
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every entry below `directory`, as paths relative to it.
inline std::set<std::string> Entries_Below(const std::string &directory)
{
    std::set<std::string> entries;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(directory))
        entries.insert(entry.path().lexically_relative(directory).string());
    return entries;
}

inline bool Running_As_Root()
{
    return ::geteuid() == 0;
}
