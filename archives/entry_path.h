#pragma once

#include <string>

struct archive_entry;

// How a tar entry's name comes out of libarchive, and a new entry's goes in, as the bytes the archive
// holds, which each system does its own way: libarchive converts pax names
// (UTF-8) to the thread's locale on POSIX, and keeps them as UTF-16 on
// Windows.
namespace archives {

// Held while an archive is read: on POSIX the thread reads in a UTF-8
// locale (C.UTF-8), so that libarchive's conversions from UTF-8 are
// copies, whatever the program's own locale; on Windows nothing.
class Utf8_Names
{
public:
    Utf8_Names();
    ~Utf8_Names();
    Utf8_Names(const Utf8_Names &) = delete;
    Utf8_Names &operator=(const Utf8_Names &) = delete;

private:
    void *locale_ = nullptr;
    void *previous_ = nullptr;
};

// The entry's name; false when it has none that can be told.
bool Entry_Path(archive_entry *entry, std::string &name);

// Names a new entry from UTF-8, for a writer told to write its names in
// UTF-8 (hdrcharset): 0, or EILSEQ when the name cannot be held.
int Set_Entry_Path(archive_entry *entry, const std::string &utf8);

} // namespace archives
