#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/unique_fd.h"

struct archive;

// The archive file as libarchive reads it: through the file layer's calls,
// so that the suites' fault plan reaches every read, with the system's
// error kept for the refusal.
namespace archives {

class Archive_Source
{
public:
    // How much each read asks of the file.
    static constexpr std::size_t Read_Size = 64 * 1024;

    explicit Archive_Source(files::Fd fd) : fd_(fd), buffer_(Read_Size) {}

    // Hands the file to `reader` (read and seek callbacks) and opens it:
    // libarchive's status.
    int Open(archive *reader);
    // The errno of the first read or seek that failed, 0 if none did.
    int Error() const { return error_; }
    // The file's first bytes, as far as they were read.
    const std::string &First_Bytes() const { return first_bytes_; }

private:
    std::int64_t Read(const void **block);
    std::int64_t Seek(std::int64_t offset, int whence);

    files::Fd fd_;
    std::vector<char> buffer_;
    std::string first_bytes_;
    std::int64_t position_ = 0;
    int error_ = 0;
};

} // namespace archives
