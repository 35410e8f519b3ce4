/*
 * Switches the calling thread to a UTF-8 locale for the life of an object, and moves entry names
 * in and out of libarchive as multibyte strings.
 */
#include "archives/entry_path.h"

#include <locale.h>

#include <archive_entry.h>

namespace archives {

Utf8_Names::Utf8_Names()
{
    const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    // Both fields stay null, which tells the destructor to leave the thread's locale alone.
    if (utf8 == static_cast<locale_t>(nullptr))
        return;
    locale_ = utf8;
    // Acts on this thread only, so the object must also be destroyed on it.
    previous_ = ::uselocale(utf8);
}

Utf8_Names::~Utf8_Names()
{
    if (locale_ == nullptr)
        return;
    ::uselocale(static_cast<locale_t>(previous_));
    ::freelocale(static_cast<locale_t>(locale_));
}

bool Entry_Path(archive_entry *entry, std::string &name)
{
    const char *path = archive_entry_pathname(entry);
    if (path == nullptr)
        return false;
    name = path;
    return true;
}

// In the reading locale a UTF-8 name is the thread's own multibyte form.
int Set_Entry_Path(archive_entry *entry, const std::string &utf8)
{
    archive_entry_copy_pathname(entry, utf8.c_str());
    return 0;
}

} // namespace archives
