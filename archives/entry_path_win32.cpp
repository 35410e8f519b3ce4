#include "archives/entry_path.h"

#include <cerrno>

#include <windows.h>

#include <archive_entry.h>

namespace archives {

Utf8_Names::Utf8_Names() = default;
Utf8_Names::~Utf8_Names() = default;

// A pax name is held as UTF-16, which this gives back as UTF-8 exactly; a
// plain name is held as its bytes, which this reads in the ANSI code page.
const char *Entry_Path(archive_entry *entry)
{
    return archive_entry_pathname_utf8(entry);
}

// As UTF-16, which libarchive turns into UTF-8 exactly.
int Set_Entry_Path(archive_entry *entry, const std::string &utf8)
{
    const int size = static_cast<int>(utf8.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (length <= 0)
        return EILSEQ;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
    archive_entry_copy_pathname_w(entry, wide.c_str());
    return 0;
}

} // namespace archives
