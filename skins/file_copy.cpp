#include "skins/file_copy.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "skins/file_access.h"
#include "skins/skin_files.h"

namespace skins {

namespace {

constexpr std::size_t Copy_Buffer_Size = 256 * 1024;
constexpr int Temporary_Name_Attempts = 8;

// The target's directory part, separator included ("" for a bare name).
std::string Directory_Part(const std::string &target)
{
    const std::string::size_type last_separator = target.rfind(Separator);
    return last_separator == std::string::npos ? std::string() : target.substr(0, last_separator + 1);
}

// Hidden, so that a temporary left by a killed program never shows in the
// catalogue, and short, so that it fits wherever the target name fits.
std::string Temporary_Name()
{
    static unsigned long long serial = 0;
    const auto now = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    char name[40];
    std::snprintf(name, sizeof name, ".quarvel-%016llx.tmp", now ^ (++serial * 0x9E3779B97F4A7C15ull));
    return name;
}

std::pair<std::string, File_Handle> Create_Temporary_Beside(const std::string &target)
{
    const std::string directory = Directory_Part(target);
    for (int attempt = 0; attempt < Temporary_Name_Attempts; ++attempt) {
        std::string path = directory + Temporary_Name();
        if (File_Handle file = Open_For_Writing(path, Write_Mode::Create_New))
            return {std::move(path), std::move(file)};
    }
    return {std::string(), nullptr};
}

bool Copy_Bytes(std::FILE *from, std::FILE *to)
{
    std::vector<char> buffer(Copy_Buffer_Size);
    for (;;) {
        const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), from);
        if (read > 0 && std::fwrite(buffer.data(), 1, read, to) != read)
            return false;
        if (read < buffer.size())
            return !std::ferror(from);
    }
}

} // namespace

bool Replace_By_Copy(const std::string &source, const std::string &target)
{
    if (!Can_Name_A_File(target))
        return false;
    File_Handle from = Open_For_Reading(source);
    if (!from)
        return false;
    auto [temporary_path, to] = Create_Temporary_Beside(target);
    if (!to)
        return false;

    bool copied = Copy_Bytes(from.get(), to.get());
    copied = Close_Written(std::move(to)) && copied;
    std::error_code error;
    if (copied) {
        std::filesystem::rename(temporary_path, target, error);
        copied = !error;
    }
    if (!copied)
        std::filesystem::remove(temporary_path, error);
    return copied;
}

} // namespace skins
