#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Reading skin archives (zip, tar, tar.gz) entry by entry, every entry
// checked before a byte of it is handed on, and nothing ever written by the
// reader itself: what is kept, and where, is the caller's (the sink's).
//
// Entry names as the user sees them, in UTF-8:
// - zip: from the central directory, the name the archive's own listing
//   shows; UTF-8 when the entry carries the UTF-8 flag or an Info-ZIP
//   Unicode path field that matches its name, else decoded from code page
//   437, the zip format's own, by a table of this program (the same on every
//   system, whatever the user's locale). A zip made on DOS or Windows may
//   part folders with "\", which counts as "/" there and only there.
// - tar: the bytes of the name, which must be UTF-8, as pax records always
//   are; a plain ustar or GNU name that is not is refused (Unsafe_Name).
namespace archives {

enum class Refusal_Kind {
    Not_An_Archive, // no registered format recognises it (a suffix that lies)
    Damaged,        // truncated or corrupt
    Unsafe_Name,    // absolute path, drive letter, "..", backslash, NUL or control character, empty name
    Link,           // symbolic or hard link
    Special_File,   // device, FIFO, socket
    Encrypted,
    Entry_Too_Large,  // more than Limits::entry_bytes decompressed
    Too_Many_Entries, // more than Limits::entries
    Too_Large,        // more than Limits::total_bytes decompressed in all
    Ratio,            // decompressed bytes above Limits::ratio times the compressed ones, for an entry or the whole
    Duplicate_Name,   // the same entry name twice
    Read_Failed,      // the system refused to open or read the archive file (`error`)
    Sink_Failed,      // the sink returned an errno (`error`)
    Cancelled,
};

struct Refusal {
    Refusal_Kind kind = Refusal_Kind::Damaged;
    std::string entry; // the entry's name as the user would see it (UTF-8); empty when it concerns the whole archive
    int error = 0;     // errno, for Read_Failed and Sink_Failed
    std::string detail; // the library's own words, for Damaged (English)
};

struct Limits {
    std::uint64_t entry_bytes = std::uint64_t{64} << 20; // the preview's largest picture
    std::size_t entries = 10000;
    std::uint64_t total_bytes = std::uint64_t{1} << 30;
    std::uint64_t ratio = 1000;
};

// Receives an archive's regular files in archive order, their content streamed.
class Entry_Sink
{
public:
    virtual ~Entry_Sink() = default;
    // A regular file `name` begins: "/"-separated, UTF-8 (zip names without the UTF-8 flag are
    // decoded from code page 437), already checked safe. false skips its content (its bytes are
    // still decompressed and counted against the limits).
    virtual bool Begin(const std::string &name) = 0;
    // The next bytes of the file begun and taken: 0, or an errno that stops the read (Sink_Failed).
    virtual int Write(const void *data, std::size_t size) = 0;
    // The file taken is whole: 0 or an errno (Sink_Failed).
    virtual int End() = 0;
};

// Reads the zip, tar or tar.gz archive at `path` (bytes) from start to end, checking every entry
// (directories checked, not handed on). The file is opened and read through files/ (so the fault
// plan reaches it). The first refusal stops the read and is returned: the sink must then drop
// everything it received (no End is called for an unfinished file). `cancelled`, when given, is
// asked between entries and between blocks. nullopt: the whole archive was read and is sound.
//
// The archive must be a regular file; a symbolic link in the path's last place is refused
// (Read_Failed, ELOOP). Entry counts include directories. The compressed bytes of the ratio are
// those read from the archive file so far (for an entry: since it began, and never fewer than one
// read of the file), so a zip whose entries share their data, read again and again, shows its
// true ratio.
std::optional<Refusal> Read_Archive(const std::string &path, Entry_Sink &sink, const Limits &limits = {},
                                    const std::function<bool()> &cancelled = {});

// Whether a file name ends in a suffix the reader takes: .zip, .tar, .tar.gz, .tgz (any case).
bool Has_Archive_Suffix(const std::string &file_name);

// English words for a refusal, as quarvel-mix prints them after the archive's name
// (e.g. "entry 'a/../b' leaves the archive's folder").
std::string Refusal_Words(const Refusal &refusal);

} // namespace archives
