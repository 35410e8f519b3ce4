#include "files/directory_reader.h"

#include <cerrno>

#include "files/regular_file.h"
#include "files/system_calls_win32.h"

namespace files {

namespace {

Entry_Kind Kind_Of(const WIN32_FIND_DATAW &found)
{
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        && (found.dwReserved0 == IO_REPARSE_TAG_SYMLINK || found.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT))
        return Entry_Kind::Link;
    return found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? Entry_Kind::Directory : Entry_Kind::Regular;
}

bool Is_Dot_Or_Dot_Dot(const wchar_t *name)
{
    return name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}

// Why a search found nothing at all. "No such file" for the entries of a
// directory that is there (a drive's empty root has no "." to find) is an
// empty listing; a path through a file is not a directory.
int Search_Error(const std::string &path, int error)
{
    if (error != ENOENT)
        return error;
    const DWORD attributes = sys::Attributes_Of(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return ENOENT;
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? 0 : ENOTDIR;
}

} // namespace

struct Directory_Reader::Listing {
    HANDLE search = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAW found{};
    bool found_unread = false; // `found` holds the first entry, not yet given
    std::string name;          // the UTF-8 name last given
};

Directory_Reader::Directory_Reader(const std::string &path)
{
    if (!Can_Name_A_File(path)) {
        error_ = path.empty() ? ENOENT : EINVAL;
        return;
    }
    auto listing = std::make_unique<Listing>();
    listing->search = sys::Find_First(path.c_str(), listing->found);
    if (listing->search == INVALID_HANDLE_VALUE) {
        error_ = Search_Error(path, errno);
        return;
    }
    listing->found_unread = true;
    listing_ = std::move(listing);
}

Directory_Reader::~Directory_Reader()
{
    if (listing_)
        sys::Find_Close(listing_->search);
}

bool Directory_Reader::Next(Directory_Entry &entry)
{
    if (!listing_ || error_ != 0)
        return false;
    for (;;) {
        if (!listing_->found_unread && !sys::Find_Next(listing_->search, listing_->found)) {
            error_ = errno;
            return false;
        }
        listing_->found_unread = false;
        const wchar_t *name = listing_->found.cFileName;
        if (Is_Dot_Or_Dot_Dot(name) || !sys::Utf8_Name(name, listing_->name))
            continue;
        entry.name = listing_->name;
        entry.kind = Kind_Of(listing_->found);
        return true;
    }
}

} // namespace files
