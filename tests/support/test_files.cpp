#include "support/test_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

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


} // namespace test_support
