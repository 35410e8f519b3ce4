#include "files/regular_file.h"

#include <algorithm>
#include <cerrno>

#include "files/system_calls.h"

namespace files {

namespace {

constexpr std::size_t Read_Chunk = 64 * 1024;

// Reads until the end of the file or `limit` bytes; false, errno set, when
// a read fails.
bool Read_Up_To(Fd fd, std::string &bytes, std::size_t limit)
{
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(std::min(limit, filled + Read_Chunk));
        if (filled == limit)
            return true;
        const std::ptrdiff_t got = sys::Read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0)
            return false;
        if (got == 0) {
            bytes.resize(filled);
            return true;
        }
        filled += static_cast<std::size_t>(got);
    }
}

} // namespace

bool Can_Name_A_File(const std::string &path)
{
    return !path.empty() && path.find('\0') == std::string::npos;
}

Whole_File Read_Whole_File(const std::string &path, std::size_t max_bytes)
{
    Whole_File whole;
    const Opened_File file = Open_Regular_File(path);
    if (!file.Opened()) {
        whole.error = file.error;
        return whole;
    }
    whole.status = file.status;
    const std::uint64_t size = file.status.size;
    if (size > max_bytes) {
        whole.error = EFBIG;
        return whole;
    }
    // One byte past the bound tells a file that grew too large from one
    // that is exactly as large as allowed. Room for that byte from the start
    // lets the read that finds the end land in place, instead of growing the
    // buffer (a copy of the whole file) only to find nothing more.
    whole.bytes.resize(static_cast<std::size_t>(size) + 1);
    if (!Read_Up_To(file.fd.Get(), whole.bytes, max_bytes + 1))
        whole.error = errno;
    else if (whole.bytes.size() > max_bytes)
        whole.error = EFBIG;
    if (whole.error != 0)
        whole.bytes.clear();
    return whole;
}

int Sync(const Unique_Fd &fd)
{
    return sys::Fsync(fd.Get()) == 0 ? 0 : errno;
}

} // namespace files
