#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/byte_stream.h"
#include "files/file_status.h"
#include "files/unique_fd.h"

namespace files {

// What putting a new file in place does when something already stands under
// its name.
enum class If_Taken {
    Replace, // a regular file there is replaced; anything else is not
    // Anything there but a directory is replaced: a symbolic link itself,
    // never what it names (so only a regular file gives its permission
    // bits), a FIFO, a socket or a device too.
    Replace_All_But_Directories,
    Refuse, // nothing is replaced: Commit gives EEXIST, as `mv -n` or `ln` would
};

// Puts a new file in place as one step. The new content goes into a file
// beside the target that has no name yet (O_TMPFILE), so that a program
// killed while writing leaves nothing behind. Once whole, it is flushed to
// disk, and only then named:
// - under a free name, the unnamed file is linked straight to the target,
//   a step that never replaces: it never has any other name, and of two
//   programs writing one new name, one gets it and the other is refused;
// - over a file it replaces (If_Taken::Replace), with the permission bits
//   of that file, it is linked under a hidden temporary name and at once
//   renamed over the target, with no slow call in between.
// The directory is then flushed too. Until then the target is untouched, so
// a failure, a crash or a power cut leaves either the old file (or none) or
// the whole new one, never a part. Where the file system cannot make an
// unnamed file, the new content is written under the hidden temporary name
// from the start, and renamed without replacing when the name must be free.
// A temporary name is removed whenever the file does not go in place.
//
// Windows makes no unnamed files and flushes no directory: the new content
// is written under a hidden temporary name from the start, so a program
// killed while writing may leave it behind. It is then moved to a free name
// without replacing (MoveFileExW without MOVEFILE_REPLACE_EXISTING, written
// through to the disk), or replaces an existing target with ReplaceFileW,
// which keeps its attributes and access rights.
//
// Small writes are gathered into large ones.
class Atomic_Replace : public Byte_Sink
{
public:
    // A new file under a free name gets `permissions` less the umask (on
    // Windows: read-only when they let no one write).
    explicit Atomic_Replace(std::string target, If_Taken if_taken = If_Taken::Replace, unsigned permissions = 0666);
    ~Atomic_Replace() override;
    Atomic_Replace(const Atomic_Replace &) = delete;
    Atomic_Replace &operator=(const Atomic_Replace &) = delete;

    // False when the new file could not be created (see Error).
    bool Started() const { return file_.Valid(); }
    bool Write(const char *data, std::size_t size) override;
    using Byte_Sink::Write;
    // Puts the new content in place: 0, or the errno of the first step that
    // failed (a write, the flush, the rename; EEXIST for a name taken when
    // nothing may be replaced). Unless Installed, the target is then as it was.
    int Commit();
    // The new content is whole under the target's name. Commit may still
    // give an error: the directory could not be flushed, so the new name may
    // not survive a power cut.
    bool Installed() const { return installed_; }
    // Takes back a file put in place under a free name: removes the name
    // while it still names the file put there (what another program put
    // there since is left alone). 0, or the errno of the removal.
    int Withdraw();

private:
    void Fail(int error);
    // Each system's own steps: making the new file, and putting it in place.
    void Start();
    int Install();
    // Marks the new file in place, closes it and flushes its directory.
    int Installed_Now();

    std::string target_;
    If_Taken if_taken_;
    unsigned permissions_;
    std::string temporary_; // the new file's name until the rename; "" while unnamed
    Unique_Fd file_;
    std::optional<Fd_Sink> content_; // writes into file_
    File_Info placed_;               // the new file, as the system told it before naming it
    bool installed_ = false;
};

} // namespace files
