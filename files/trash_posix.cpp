#include "files/trash.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include <sys/stat.h>

#include "files/directories.h"
#include "files/file_status.h"
#include "files/path_parts.h"
#include "files/regular_file.h"
#include "files/system_calls_posix.h"
#include "files/trash_put_back.h"
#include "files/unique_fd.h"

// The freedesktop.org Trash specification, version 1.0.
namespace files {

namespace {

// A trash directory, and the directory its records' paths are relative to:
// none (absolute paths) for the home trash, the top of the file system for
// a trash there.
struct Trash_Place {
    std::string directory;
    std::string top;
};

// Where a trash could not be had: the error, and whether the file system
// simply has none the program may use.
struct Trash_Search {
    int error = 0;
    bool no_trash = false;
    Trash_Place place;
    bool moved_in = false; // the file is in the trash, though a later step failed
};

// The user's data folder; "" when the environment names none (no absolute
// XDG_DATA_HOME, nor HOME): then only the top-directory trashes serve.
std::string Data_Home()
{
    const char *data_home = std::getenv("XDG_DATA_HOME");
    if (data_home && data_home[0] == '/')
        return data_home;
    const char *home = std::getenv("HOME");
    return home && home[0] == '/' ? Join_Path(home, ".local/share") : std::string();
}

// Makes `directory` (0700) unless it is there: 0, or the errno.
int Make_If_Missing(const std::string &directory)
{
    if (sys::Make_Directory(directory.c_str()) == 0 || errno == EEXIST)
        return 0;
    return errno;
}

// The trash's own folders: files/ and info/, beside each other.
int Make_Trash_Folders(const std::string &trash)
{
    for (const char *folder : {"files", "info"}) {
        if (const int error = Make_If_Missing(Join_Path(trash, folder)))
            return error;
    }
    return 0;
}

// The top of the file system that holds `directory` (an absolute path with
// no link in it) on `device`: the last directory, going up, on that device.
std::string Top_Of(std::string directory, std::uint64_t device)
{
    while (directory != "/") {
        const std::string above = Directory_Of(directory);
        File_Info status;
        if (sys::Stat(above.c_str(), status) != 0 || status.device != device)
            break;
        directory = above;
    }
    return directory;
}

// $topdir/.Trash/$uid when the administrator made $topdir/.Trash for all
// (a real directory with the sticky bit), else $topdir/.Trash-$uid.
Trash_Search Top_Trash(const std::string &top)
{
    const std::string uid = std::to_string(sys::User_Id());
    Trash_Search search;
    search.place.top = top;
    File_Info shared;
    const std::string shared_trash = Join_Path(top, ".Trash");
    if (sys::Lstat(shared_trash.c_str(), shared) == 0 && shared.kind == File_Kind::Directory
        && (shared.permissions & S_ISVTX)) {
        search.place.directory = Join_Path(shared_trash, uid);
        if (Make_If_Missing(search.place.directory) == 0 && Make_Trash_Folders(search.place.directory) == 0)
            return search;
    }
    search.place.directory = Join_Path(top, ".Trash-" + uid);
    search.error = Make_If_Missing(search.place.directory);
    if (search.error == 0)
        search.error = Make_Trash_Folders(search.place.directory);
    search.no_trash = search.error != 0;
    return search;
}

// The trash for a file on `device` in `directory` (absolute, no links).
Trash_Search Trash_For(const std::string &directory, std::uint64_t device)
{
    Trash_Search search;
    const std::string data_home = Data_Home();
    if (const int error = data_home.empty() ? 0 : Make_Directories(data_home)) {
        search.error = error;
        return search;
    }
    File_Info home;
    if (!data_home.empty() && sys::Stat(data_home.c_str(), home) != 0) {
        search.error = errno;
        return search;
    }
    if (data_home.empty() || home.device != device)
        search = Top_Trash(Top_Of(directory, device));
    else {
        search.place.directory = Join_Path(data_home, "Trash");
        search.error = Make_If_Missing(search.place.directory);
        if (search.error == 0)
            search.error = Make_Trash_Folders(search.place.directory);
    }
    if (search.error != 0)
        return search;
    // A trash folder that is itself another file system (or a link to one)
    // would need a copy: refused.
    File_Info files_folder;
    if (sys::Stat(Join_Path(search.place.directory, "files").c_str(), files_folder) != 0)
        search.error = errno;
    else if (files_folder.device != device) {
        search.error = EXDEV;
        search.no_trash = true;
    }
    return search;
}

std::string Percent_Encoded(std::string_view path)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
                        || (byte >= '0' && byte <= '9')
                        || std::string_view("/-_.~").find(c) != std::string_view::npos;
        if (plain)
            encoded += c;
        else
            encoded.append(1, '%').append(1, Hex[byte >> 4]).append(1, Hex[byte & 15]);
    }
    return encoded;
}

std::string Now_In_Local_Time()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// The record's Path: absolute in the home trash, relative to the top of the
// file system in a trash there.
std::string Record_Text(const std::string &absolute_path, const Trash_Place &place)
{
    std::string_view path = absolute_path;
    if (!place.top.empty())
        path.remove_prefix(place.top == "/" ? 1 : place.top.size() + 1);
    return "[Trash Info]\nPath=" + Percent_Encoded(path) + "\nDeletionDate=" + Now_In_Local_Time() + "\n";
}

// The name in the trash for the nth try: the file's own name first, then
// "Ocean1.2.bmp", "Ocean1.3.bmp"... (a number before the last extension).
std::string Trash_Name(const std::string &name, int attempt)
{
    if (attempt == 1)
        return name;
    const std::size_t dot = name.rfind('.');
    const std::string number = "." + std::to_string(attempt);
    if (dot == std::string::npos || dot == 0)
        return name + number;
    return name.substr(0, dot) + number + name.substr(dot);
}

int Write_Record(const std::string &record, const std::string &text)
{
    Unique_Fd file(sys::Create_New_File(record.c_str(), 0600));
    if (!file.Valid())
        return errno;
    int error = 0;
    for (std::size_t written = 0; written < text.size() && error == 0;) {
        const std::ptrdiff_t made = sys::Write(file.Get(), text.data() + written, text.size() - written);
        if (made > 0)
            written += static_cast<std::size_t>(made);
        else
            error = made < 0 ? errno : EIO;
    }
    if (error == 0)
        error = Sync(file);
    const int closed = file.Close();
    if (error == 0)
        error = closed;
    if (error != 0)
        sys::Unlink(record.c_str());
    return error;
}

// Claims a name in the trash with its record (O_EXCL), then renames the file
// in, never over anything; a name whose record or file is taken gives way to
// the next. The record is written first, so that a crash leaves at worst a
// record of a file still in its place, never a file the trash cannot name.
int Move_In(const std::string &path, const std::string &absolute_path, const Trash_Place &place, Trashed_File &moved)
{
    constexpr int Name_Attempts = 1000;
    const std::string name = absolute_path.substr(absolute_path.rfind('/') + 1);
    const std::string text = Record_Text(absolute_path, place);
    for (int attempt = 1; attempt <= Name_Attempts; ++attempt) {
        const std::string trash_name = Trash_Name(name, attempt);
        moved.record_path = Join_Path(Join_Path(place.directory, "info"), trash_name + ".trashinfo");
        moved.trashed_path = Join_Path(Join_Path(place.directory, "files"), trash_name);
        if (const int error = Write_Record(moved.record_path, text)) {
            if (error == EEXIST)
                continue;
            return error;
        }
        if (sys::Rename_No_Replace(path.c_str(), moved.trashed_path.c_str()) == 0)
            return 0;
        const int error = errno;
        sys::Unlink(moved.record_path.c_str());
        if (error != EEXIST)
            return error;
    }
    return EEXIST;
}

// Moves one file to the trash of its file system.
Trash_Search Trash_One(const std::string &path, Trashed_File &moved)
{
    Trash_Search search;
    File_Info file;
    std::string directory;
    if (sys::Lstat(path.c_str(), file) != 0 || sys::Real_Path(Directory_Of(path).c_str(), directory) != 0) {
        search.error = errno;
        return search;
    }
    search = Trash_For(directory, file.device);
    if (search.error != 0)
        return search;
    moved.original_path = path;
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    search.error = Move_In(path, Join_Path(directory == "/" ? "" : directory, name), search.place, moved);
    search.no_trash = search.error == EXDEV;
    if (search.error != 0)
        return search;
    // In the trash, where it stays only once its new name is durable.
    search.moved_in = true;
    search.error = Sync_Directory_Of(moved.trashed_path);
    return search;
}

} // namespace

Trash_Outcome Move_To_Trash(const std::vector<std::string> &paths)
{
    Trash_Outcome outcome;
    for (const std::string &path : paths) {
        Trashed_File moved;
        Trash_Search search;
        if (Can_Name_A_File(path))
            search = Trash_One(path, moved);
        else
            search.error = EINVAL;
        if (search.moved_in)
            outcome.trashed.push_back(moved);
        if (search.error != 0) {
            outcome.error = search.error;
            outcome.no_trash = search.no_trash;
            outcome.failed_path = path;
            Put_Back(outcome);
            return outcome;
        }
    }
    return outcome;
}

} // namespace files
