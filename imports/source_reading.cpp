/*
 * Decides what each given path is, then streams the files of one source into an Entry_Receiver.
 * Sources_Of does the classifying and merging, and Read_Source picks the reader by the kind found
 * there. Folders and loose skin files both end in Read_File_Into, which calls Begin, then Write
 * for each block, then End. The first failure is returned through every caller and ends the read,
 * so the receiver may be left with a file begun but not ended.
 */
#include "imports/source_reading.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <utility>

#include "files/byte_stream.h"
#include "files/directories.h"
#include "files/directory_reader.h"
#include "files/file_status.h"
#include "files/path_parts.h"
#include "files/regular_file.h"
#include "imports/entry_names.h"
#include "skins/skin_files.h"

namespace imports {

namespace {

// The skin name of a loose skin file: its name less the skin suffix it ends
// in (any letter case); nullopt for a name that ends in none.
std::optional<std::string> Skin_Name_Of_File(const std::string &file_name)
{
    for (const char *suffix : skins::Skin_Suffixes) {
        // The first suffix of the table that fits decides the name: "Blue2.bmp" matched by "2.bmp"
        // gives "Blue".
        if (Ends_With_Folded(file_name, suffix))
            return file_name.substr(0, file_name.size() - std::string_view(suffix).size());
    }
    return std::nullopt;
}

Source Source_Of(const std::string &path)
{
    const files::File_Status status = files::Status_Of(path);
    // The errno travels in the source, so that Read_Source can later say why it refuses; the other
    // returns carry 0.
    if (!status.Found())
        return {Source_Kind::Unknown, path, {}, {}, status.error};
    // Directories are settled before any name is looked at, so a folder called "set.zip" is walked
    // and not opened as an archive.
    if (status.Directory())
        return {Source_Kind::Folder, path, {}, {}, 0};
    if (!status.Regular())
        return {Source_Kind::Unknown, path, {}, {}, 0};
    if (Is_Archive_Name(path))
        return {Source_Kind::Archive, path, {}, {}, 0};
    if (std::optional<std::string> name = Skin_Name_Of_File(File_Name_Of(path)))
        return {Source_Kind::Skin_Files, path, files::Directory_Of(path), std::move(*name), 0};
    return {Source_Kind::Unknown, path, {}, {}, 0};
}

// Passes one open file's bytes on as the entry `entry`.
std::optional<Read_Failure> Read_File_Into(const std::string &path, const std::string &entry,
                                           Entry_Receiver &receiver)
{
    // Opening comes before Begin, so a file that cannot be opened stops the read without the
    // receiver having heard of it.
    const files::Opened_File file = files::Open_Regular_File(path);
    if (!file.Opened())
        return Read_Failure{Read_Failure::Kind::Read_Failed, path, file.error, {}};
    // A file the receiver declines counts as success, and neither Write nor End follows for it.
    if (!receiver.Begin(entry))
        return std::nullopt;
    files::Fd_Source in(file.fd.Get());
    for (std::string_view bytes = in.Next(); !bytes.empty(); bytes = in.Next()) {
        if (const int error = receiver.Write(bytes.data(), bytes.size()))
            return Read_Failure{Read_Failure::Kind::Write_Failed, path, error, {}};
    }
    // An empty block ends the loop both at the end of the file and on a read error. Asking here,
    // before End, keeps a file cut short from being declared whole.
    if (in.Error() != 0)
        return Read_Failure{Read_Failure::Kind::Read_Failed, path, in.Error(), {}};
    if (const int error = receiver.End())
        return Read_Failure{Read_Failure::Kind::Write_Failed, path, error, {}};
    return std::nullopt;
}

struct Listed {
    std::string name;
    files::Entry_Kind kind;
};

// A folder's entries in the order a file manager shows them: by name
// without regard to case.
std::optional<Read_Failure> List_Folder(const std::string &folder, std::vector<Listed> &listed)
{
    files::Directory_Reader reader(folder);
    files::Directory_Entry entry;
    while (reader.Next(entry)) {
        Listed item{std::string(entry.name), entry.kind};
        // Some file systems do not tell an entry's kind while listing. The status of the entry
        // itself is asked then, and whatever is neither a regular file nor a directory becomes
        // Other, which Walk_Folder reports as skipped.
        if (item.kind == files::Entry_Kind::Unknown) {
            const files::File_Status status = files::Link_Status_Of(files::Join_Path(folder, item.name));
            if (!status.Found())
                return Read_Failure{Read_Failure::Kind::Read_Failed,
                                    files::Join_Path(folder, item.name),
                                    status.error,
                                    {}};
            item.kind = status.Regular()   ? files::Entry_Kind::Regular
                      : status.Directory() ? files::Entry_Kind::Directory
                                           : files::Entry_Kind::Other;
        }
        listed.push_back(std::move(item));
    }
    if (reader.Error() != 0)
        return Read_Failure{Read_Failure::Kind::Read_Failed, folder, reader.Error(), {}};
    // Names equal but for case are ordered by their bytes, "A" before "a", so the result does not
    // depend on the order in which the system listed them.
    std::sort(listed.begin(), listed.end(), [](const Listed &a, const Listed &b) {
        return skins::Catalogue_Before(a.name, b.name)
            || (!skins::Catalogue_Before(b.name, a.name) && a.name < b.name);
    });
    return std::nullopt;
}

// Walks a folder and the folders in it, never through a link.
std::optional<Read_Failure> Walk_Folder(const std::string &folder, const std::string &prefix,
                                        Entry_Receiver &receiver, const std::function<bool()> &cancelled)
{
    // The listing is complete and sorted before the first file is read, so a folder that cannot be
    // listed fails before any of its files reaches the receiver.
    std::vector<Listed> listed;
    if (auto failure = List_Folder(folder, listed))
        return failure;
    for (const Listed &item : listed) {
        // An empty std::function throws when called, so a caller without a cancel test may pass
        // one.
        if (cancelled && cancelled())
            return Read_Failure{Read_Failure::Kind::Cancelled, {}, 0, {}};
        const std::string path = files::Join_Path(folder, item.name);
        // The path is for the system, the entry for the receiver: with prefix "set/", the file
        // "Blue2.bmp" becomes "set/Blue2.bmp" whatever folder was given.
        const std::string entry = prefix + item.name;
        std::optional<Read_Failure> failure;
        if (item.kind == files::Entry_Kind::Regular) {
            // Hidden files are offered too; declining them is left to the receiver's Begin. Only
            // hidden folders are turned away in this loop.
            failure = Read_File_Into(path, entry, receiver);
        } else if (item.kind != files::Entry_Kind::Directory) {
            receiver.Skipped(entry, Left_Out_Reason::Not_A_File);
        } else if (Is_Hidden(entry)) {
            // The slash at the end tells a folder from a file in the report. Nothing below it is
            // listed, so its content leaves no entries of its own.
            receiver.Skipped(entry + "/", Left_Out_Reason::Hidden);
        } else {
            failure = Walk_Folder(path, entry + "/", receiver, cancelled);
        }
        if (failure)
            return failure;
    }
    return std::nullopt;
}

// The files of one skin beside a loose file of it, found as the catalogue
// finds a skin's files.
std::optional<Read_Failure> Read_Skin_Files(const Source &source, Entry_Receiver &receiver)
{
    std::vector<std::string> listed;
    // The listing serves only to spell the entry names; which files are read is decided by the
    // look-up for each suffix below.
    if (const int error = files::List_Regular_Files(source.folder, listed))
        return Read_Failure{Read_Failure::Kind::Read_Failed, source.folder, error, {}};
    for (const char *suffix : skins::Skin_Suffixes) {
        const std::string path = skins::Skin_Path_To_Read(source.folder, source.skin_name, suffix);
        // A skin need not have a file for every suffix, so an absent one is passed over and is no
        // failure.
        if (!files::Status_Of(path).Regular())
            continue;
        if (auto failure = Read_File_Into(path, Suffix_As_Listed(listed, File_Name_Of(path), suffix), receiver))
            return failure;
    }
    return std::nullopt;
}

} // namespace

std::vector<Source> Sources_Of(const std::vector<std::string> &paths)
{
    std::vector<Source> sources;
    for (const std::string &path : paths) {
        Source source = Source_Of(path);
        // Two files of skin "Blue" in one folder yield equal folder and skin_name, so the second
        // adds nothing. Both are compared exactly, letter case included. Archives and folders are
        // not merged: one given twice is read twice.
        const bool known = source.kind == Source_Kind::Skin_Files
                        && std::any_of(sources.begin(), sources.end(), [&](const Source &other) {
                               return other.kind == Source_Kind::Skin_Files && other.folder == source.folder
                                   && other.skin_name == source.skin_name;
                           });
        if (!known)
            sources.push_back(std::move(source));
    }
    return sources;
}

std::optional<Read_Failure> Read_Source(const Source &source, Entry_Receiver &receiver,
                                        const std::function<bool()> &cancelled)
{
    switch (source.kind) {
    case Source_Kind::Archive:
        return Read_Archive_Source(source.path, receiver, cancelled);
    case Source_Kind::Folder:
        return Walk_Folder(source.path, {}, receiver, cancelled);
    case Source_Kind::Skin_Files:
        return Read_Skin_Files(source, receiver);
    case Source_Kind::Unknown:
        break;
    }
    // Reached for Unknown alone. The error is the one met when the path was classified, or 0 when
    // the path could be looked at but is no source.
    return Read_Failure{Read_Failure::Kind::Refused, source.path, source.error, "is no skin source"};
}

} // namespace imports
