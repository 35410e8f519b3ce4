#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "imports/skins_in_source.h"

// Reading a source's files, whatever the source is, into one receiver.
namespace imports {

// Takes a source's regular files in the source's order, their content
// streamed (the shape of archives::Entry_Sink, so that every source reads
// alike).
class Entry_Receiver
{
public:
    virtual ~Entry_Receiver() = default;
    // A file `entry` begins ("/"-separated inside the source): false skips
    // its content.
    virtual bool Begin(const std::string &entry) = 0;
    // The next bytes of the file taken: 0, or an errno that stops the read.
    virtual int Write(const void *data, std::size_t size) = 0;
    // The file taken is whole: 0, or an errno that stops the read.
    virtual int End() = 0;
    // An entry not read at all (folders only): a link, a special file, a
    // hidden folder ("name/").
    virtual void Skipped(const std::string &entry, Left_Out_Reason reason) = 0;
};

enum class Source_Kind {
    Archive,    // a file with an archive's suffix (.zip, .tar, .tar.gz, .tgz)
    Folder,     // a folder, walked without following links
    Skin_Files, // loose files of one skin, each ending in a skin suffix
    Unknown,    // none of those: refused
};

// What an import takes as one source.
struct Source {
    Source_Kind kind = Source_Kind::Unknown;
    std::string path;      // as the user gave it (for loose files, the first given)
    std::string folder;    // Skin_Files: the folder holding them
    std::string skin_name; // Skin_Files: the skin they are files of
    int error = 0;         // Unknown: why it could not be looked at (0: it is no source)
};

// The sources of what the user gave, in its order: loose skin files of one
// folder and one skin name are one source, at the place of the first.
std::vector<Source> Sources_Of(const std::vector<std::string> &paths);

// Why a source could not be read whole.
struct Read_Failure {
    enum class Kind {
        Refused,      // an archive refused: `words` says why
        Read_Failed,  // the system refused to list, open or read `path`
        Write_Failed, // the receiver stopped the read with `error`
        Cancelled,
    };
    Kind kind = Kind::Refused;
    std::string path;
    int error = 0;
    std::string words;
};

// Reads the whole source into `receiver`; nullopt when every file was read.
// `cancelled` is asked between files (and, in archives, between blocks).
std::optional<Read_Failure> Read_Source(const Source &source, Entry_Receiver &receiver,
                                        const std::function<bool()> &cancelled);

// The archive reader behind Read_Source (archive_source.cpp).
std::optional<Read_Failure> Read_Archive_Source(const std::string &path, Entry_Receiver &receiver,
                                                const std::function<bool()> &cancelled);
bool Is_Archive_Name(const std::string &path);

} // namespace imports
