#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/unique_fd.h"

// The names of a zip's entries as its central directory holds them, read
// by this program rather than through libarchive, whose names pass through
// the user's locale and differ between systems. The directory is found and
// walked as libarchive's seeking zip reader finds and walks it (the last end
// record in the file's last 16 KiB, Zip64's where present, the walk from
// the first directory record on to the end record), and the names are put
// in the order of their local headers, the order in which libarchive hands
// the entries on.
namespace archives {

struct Zip_Name {
    std::string name;           // UTF-8 (flagged, or an Info-ZIP Unicode path), else from code page 437
    std::string raw;            // the bytes stored, "\" made "/" for a zip made on DOS or Windows
    std::uint64_t local_header; // where its local header is, as the directory says
};

struct Zip_Directory {
    std::vector<Zip_Name> entries;
    int error = 0;         // the errno of a read that failed
    std::string damage;    // why the directory could not be read, in English; empty when read
    bool too_many = false; // more entries than asked for: the walk stopped there
};

// Reads the directory of the zip open as `fd`, from wherever its position
// is, and leaves the position anywhere. At most `max_entries` names.
Zip_Directory Read_Zip_Directory(files::Fd fd, std::size_t max_entries);

} // namespace archives
