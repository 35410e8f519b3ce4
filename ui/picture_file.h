#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <QImage>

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

struct Loaded_Picture {
    QImage picture;
    File_Identity identity; // of the file as it was read
};

// Loads a picture for the preview. Only a regular file is ever opened (a
// FIFO, a device or a directory under that name would block or mislead the
// reader), and its header is checked before decoding, so a file that claims
// an enormous size is refused without allocating it. Empty when the file is
// missing, unreadable, too large, not a picture, corrupt, or a bitmap cut
// short.
std::optional<Loaded_Picture> Load_Picture(const std::string &path);
