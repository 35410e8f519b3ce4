#pragma once

#include <cstdint>
#include <string>

namespace files {

enum class File_Kind {
    Regular,
    Directory,
    Link,  // a symbolic link (on Windows also a junction), looked at itself
    Other, // FIFO, socket, device
};

// What the system tells of a file, in the same terms on every system.
struct File_Info {
    File_Kind kind = File_Kind::Other;
    // Together they tell one file from another: device and inode on POSIX,
    // volume serial number and file index on Windows.
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified_ns = 0; // since 1970, in nanoseconds
    // The permission bits (07777). Windows has only its read-only
    // attribute: 0444 with it, 0666 without (0555 and 0777 for a directory).
    unsigned permissions = 0;
};

// What a path names, or the errno that explains why it names nothing that
// can be looked at (ENOENT: no such file).
struct File_Status {
    int error = 0;
    File_Info status;
    bool Found() const { return error == 0; }
    bool Regular() const { return Found() && status.kind == File_Kind::Regular; }
    bool Directory() const { return Found() && status.kind == File_Kind::Directory; }
    bool Link() const { return Found() && status.kind == File_Kind::Link; }
};

// Follows symbolic links: a link to a regular file is one.
File_Status Status_Of(const std::string &path);
// The name itself: a symbolic link is a link, followed or not.
File_Status Link_Status_Of(const std::string &path);

} // namespace files
