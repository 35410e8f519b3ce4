#include "files/directories.h"

#include <cerrno>

#include "files/directory_reader.h"
#include "files/file_status.h"
#include "files/path_parts.h"
#include "files/system_calls.h"

namespace files {

int Make_Directories(const std::string &directory)
{
    if (directory.empty())
        return ENOENT;
    // Each parent in turn, from the root down.
    for (std::size_t from = 0; from <= directory.size();) {
        std::size_t slash = directory.find_first_of(Path_Separators, from);
        if (slash == std::string::npos)
            slash = directory.size();
        const std::string parent = directory.substr(0, slash);
        from = slash + 1;
        if (parent.empty() || Status_Of(parent).Directory() || sys::Make_Directory(parent.c_str()) == 0)
            continue;
        const int error = errno;
        if (error != EEXIST)
            return error;
        if (!Status_Of(parent).Directory())
            return ENOTDIR;
    }
    return 0;
}

bool Is_Of_Kind(const std::string &directory, const Directory_Entry &entry, Entry_Kind kind)
{
    if (entry.kind != Entry_Kind::Link && entry.kind != Entry_Kind::Unknown)
        return entry.kind == kind;
    const File_Status target = Status_Of(Join_Path(directory, std::string(entry.name)));
    return kind == Entry_Kind::Directory ? target.Directory() : target.Regular();
}

namespace {

int List_Of_Kind(const std::string &directory, Entry_Kind kind, std::vector<std::string> &names)
{
    Directory_Reader reader(directory);
    Directory_Entry entry;
    while (reader.Next(entry)) {
        if (Is_Of_Kind(directory, entry, kind))
            names.emplace_back(entry.name);
    }
    return reader.Error();
}

} // namespace

int List_Regular_Files(const std::string &directory, std::vector<std::string> &names)
{
    return List_Of_Kind(directory, Entry_Kind::Regular, names);
}

int List_Subdirectories(const std::string &directory, std::vector<std::string> &names)
{
    return List_Of_Kind(directory, Entry_Kind::Directory, names);
}

} // namespace files
