/*
 * Feeds an open file to libarchive through a read and a seek callback, both served by one object.
 * Reads fill a single reused buffer and advance a tracked position, and seeks reset that position.
 * The first system error met in either is kept, so that a caller can tell it from a fault
 * libarchive finds in the data itself.
 */
#include "archives/archive_source.h"

#include <algorithm>
#include <cerrno>

#include <archive.h>

#include "files/system_calls.h"

namespace archives {

namespace {

constexpr std::size_t First_Bytes_Kept = 512;

} // namespace

int Archive_Source::Open(archive *reader)
{
    // The reader holds this bare pointer, so the object must stay in place for as long as the
    // reader may call back.
    archive_read_set_callback_data(reader, this);
    archive_read_set_read_callback(reader, [](archive *, void *source, const void **block) -> la_ssize_t {
        return static_cast<la_ssize_t>(static_cast<Archive_Source *>(source)->Read(block));
    });
    archive_read_set_seek_callback(reader, [](archive *, void *source, la_int64_t offset, int whence) -> la_int64_t {
        return static_cast<Archive_Source *>(source)->Seek(offset, whence);
    });
    return archive_read_open1(reader);
}

std::int64_t Archive_Source::Read(const void **block)
{
    *block = buffer_.data();
    const std::ptrdiff_t got = files::sys::Read(fd_, buffer_.data(), buffer_.size());
    if (got < 0) {
        error_ = error_ != 0 ? error_ : errno;
        return ARCHIVE_FATAL;
    }
    // Only a read that continues the kept prefix adds to it: after a seek back to 0 with 512 bytes
    // held, 512 is not 0, so nothing is appended twice.
    const bool at_start = position_ < static_cast<std::int64_t>(First_Bytes_Kept)
                       && first_bytes_.size() == static_cast<std::size_t>(position_);
    if (at_start) {
        const std::size_t room = First_Bytes_Kept - first_bytes_.size();
        const std::size_t kept = std::min<std::size_t>(static_cast<std::size_t>(got), room);
        first_bytes_.append(buffer_.data(), kept);
    }
    position_ += got;
    return got;
}

std::int64_t Archive_Source::Seek(std::int64_t offset, int whence)
{
    const std::int64_t position = files::sys::Seek(fd_, offset, whence);
    if (position < 0) {
        // A place before the file's start is the archive's fault (a
        // damaged offset), not the system's.
        if (errno != EINVAL)
            error_ = error_ != 0 ? error_ : errno;
        return ARCHIVE_FATAL;
    }
    position_ = position;
    return position;
}

} // namespace archives
