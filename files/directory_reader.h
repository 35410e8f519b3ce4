#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace files {

// What a directory entry is, as far as the listing itself tells.
enum class Entry_Kind {
    Regular,
    Directory,
    Link,
    Other,   // FIFO, socket, device
    Unknown, // the file system does not say: look at the file itself
};

struct Directory_Entry {
    std::string_view name; // valid until the next call of Next
    Entry_Kind kind = Entry_Kind::Unknown;
};

// Reads the names of a directory one at a time, "." and ".." left out.
// Names are UTF-8 on every system. On Windows, a name that is not whole
// UTF-16 (a lone surrogate, which no UTF-8 text can carry back to the
// system) is left out of the listing, since no path could name it.
class Directory_Reader
{
public:
    explicit Directory_Reader(const std::string &path);
    ~Directory_Reader();
    Directory_Reader(const Directory_Reader &) = delete;
    Directory_Reader &operator=(const Directory_Reader &) = delete;

    // The next entry; false at the end and on a failure (see Error).
    bool Next(Directory_Entry &entry);
    // 0, or the errno of opening or of reading the directory.
    int Error() const { return error_; }

private:
    struct Listing; // the system's own state of the listing
    std::unique_ptr<Listing> listing_;
    int error_ = 0;
};

} // namespace files
