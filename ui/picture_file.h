#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <QImage>

namespace ui {

// Which file a path named, and in which state: a file with the same identity
// holds the same bytes (unless rewritten within the same nanosecond at the
// same size).
struct File_Identity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified_ns = 0;

    bool operator==(const File_Identity &other) const
    {
        return device == other.device && inode == other.inode && size == other.size
            && modified_ns == other.modified_ns;
    }
    bool operator!=(const File_Identity &other) const { return !(*this == other); }
};

// The identity of the regular file at `path` (links followed); empty when
// there is none.
std::optional<File_Identity> Identity_Of(const std::string &path);

// A picture file's bytes, read whole, and the identity of the file read.
struct Picture_File {
    std::string bytes;
    File_Identity identity;
};

// Reads a picture file for the preview. Only a regular file is ever opened
// (a FIFO, a device or a directory under that name would block or mislead
// the reader), and one too large for any picture is refused. Empty when the
// file is missing, unreadable, too large or empty.
std::optional<Picture_File> Read_Picture_File(const std::string &path);

// Decodes a picture file's bytes. Its header is checked first, so a file
// that claims an enormous size is refused without allocating it. Empty when
// the bytes are not a picture, are corrupt, or are a bitmap cut short. The
// bytes are read where they lie, never copied.
std::optional<QImage> Decode_Picture(const std::string &bytes);

} // namespace ui
