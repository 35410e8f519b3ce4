#include "files/directory_reader.h"

#include <cerrno>

#include "files/regular_file.h"
#include "files/system_calls_posix.h"

namespace files {

namespace {

Entry_Kind Kind_Of(unsigned char type)
{
    switch (type) {
    case DT_REG:
        return Entry_Kind::Regular;
    case DT_DIR:
        return Entry_Kind::Directory;
    case DT_LNK:
        return Entry_Kind::Link;
    case DT_UNKNOWN:
        return Entry_Kind::Unknown;
    default:
        return Entry_Kind::Other;
    }
}

bool Is_Dot_Or_Dot_Dot(std::string_view name)
{
    return name == "." || name == "..";
}

} // namespace

struct Directory_Reader::Listing {
    DIR *directory = nullptr;
};

Directory_Reader::Directory_Reader(const std::string &path)
{
    // The system call would stop at a NUL and list some other directory.
    if (!Can_Name_A_File(path)) {
        error_ = path.empty() ? ENOENT : EINVAL;
        return;
    }
    DIR *directory = sys::Open_Directory(path.c_str());
    if (!directory) {
        error_ = errno != 0 ? errno : EIO;
        return;
    }
    listing_.reset(new Listing{directory});
}

Directory_Reader::~Directory_Reader()
{
    if (listing_)
        sys::Close_Directory(listing_->directory);
}

bool Directory_Reader::Next(Directory_Entry &entry)
{
    if (!listing_ || error_ != 0)
        return false;
    for (;;) {
        const struct dirent *found = sys::Read_Directory(listing_->directory);
        if (!found) {
            error_ = errno;
            return false;
        }
        const std::string_view name = found->d_name;
        if (Is_Dot_Or_Dot_Dot(name))
            continue;
        entry.name = name;
        entry.kind = Kind_Of(found->d_type);
        return true;
    }
}

} // namespace files
