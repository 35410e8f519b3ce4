#include "archives/entry_path.h"

#include <cerrno>

#include <windows.h>

#include <archive_entry.h>

namespace archives {

Utf8_Names::Utf8_Names() = default;
Utf8_Names::~Utf8_Names() = default;

// A name read as UTF-8 is held as UTF-16. libarchive's own UTF-8 form of
// it passes through the ANSI code page, which loses what that page lacks:
// the UTF-16 form is made UTF-8 here instead.
bool Entry_Path(archive_entry *entry, std::string &name)
{
    const wchar_t *wide = archive_entry_pathname_w(entry);
    if (wide == nullptr)
        return false;
    const int length = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return false;
    name.assign(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, -1, name.data(), length, nullptr, nullptr);
    name.pop_back();
    return true;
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
