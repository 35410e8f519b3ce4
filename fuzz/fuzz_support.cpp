#include "fuzz/fuzz_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace fuzz {

namespace {

// Removed at exit; a crashing run leaves it to the caller's TMPDIR clean-up.
class Owned_Directory {
public:
    Owned_Directory()
    {
        const char *base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/quarvel-fuzz-XXXXXX";
        Require(::mkdtemp(pattern.data()) != nullptr, "cannot make the private directory");
        path_ = pattern;
    }
    ~Owned_Directory() { Remove_Path(path_); }
    Owned_Directory(const Owned_Directory &) = delete;
    Owned_Directory &operator=(const Owned_Directory &) = delete;

    const std::string &Path() const { return path_; }

private:
    std::string path_;
};

} // namespace

void Require(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

const std::string &Process_Directory()
{
    static const Owned_Directory directory;
    return directory.Path();
}

void Write_Bytes(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    Require(static_cast<bool>(out), "cannot write a file of the input");
}

std::optional<std::string> Read_Bytes(const std::string &path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Require(in.gcount() == static_cast<std::streamsize>(bytes.size()), "cannot read back a file");
    return bytes;
}

void Remove_Path(const std::string &path)
{
    std::error_code error;
    std::filesystem::remove_all(path, error);
}

std::uint8_t Input_Reader::Byte()
{
    if (size_ == 0)
        return 0;
    const std::uint8_t byte = *data_;
    ++data_;
    --size_;
    return byte;
}

std::uint16_t Input_Reader::Two_Bytes()
{
    const std::uint16_t low = Byte();
    return static_cast<std::uint16_t>(low | (Byte() << 8));
}

std::string Input_Reader::Bytes(std::size_t count)
{
    count = std::min(count, size_);
    std::string bytes(reinterpret_cast<const char *>(data_), count);
    data_ += count;
    size_ -= count;
    return bytes;
}

std::string Input_Reader::Rest()
{
    return Bytes(size_);
}

} // namespace fuzz
