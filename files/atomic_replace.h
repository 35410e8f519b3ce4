#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/byte_stream.h"
#include "files/unique_fd.h"

namespace files {

// Replaces a file as one step. The new content goes into a file beside the
// target that has no name yet (O_TMPFILE), so that a program killed while
// writing leaves nothing behind. Once whole, it is flushed to disk, given
// the permission bits of the file it replaces (a new file keeps 0666 less
// the umask), named with a hidden temporary name and renamed over the
// target; the directory is then flushed too. Until the rename the target is
// untouched, so a failure, a crash or a power cut leaves either the old file
// or the whole new one, never a part. Where the file system cannot make an
// unnamed file, the new content is written under the hidden temporary name
// from the start. A temporary name is removed whenever the replacement does
// not go through.
//
// Windows makes no unnamed files and flushes no directory: the temporary
// name holds the new content from the start, so a program killed while
// writing may leave it behind; an existing target is replaced with
// ReplaceFileW, which keeps its attributes and access rights, a free name
// is taken with a move written through to the disk.
//
// Small writes are gathered into large ones.
class Atomic_Replace : public Byte_Sink
{
public:
    explicit Atomic_Replace(std::string target);
    ~Atomic_Replace() override;
    Atomic_Replace(const Atomic_Replace &) = delete;
    Atomic_Replace &operator=(const Atomic_Replace &) = delete;

    // False when the new file could not be created (see Error).
    bool Started() const { return file_.Valid(); }
    bool Write(const char *data, std::size_t size) override;
    using Byte_Sink::Write;
    // Puts the new content in place: 0, or the errno of the first step that
    // failed (a write, the flush, the rename...). Unless Installed, the
    // target is then as it was.
    int Commit();
    // The new content is whole under the target's name. Commit may still
    // give an error: the directory could not be flushed, so the new name may
    // not survive a power cut.
    bool Installed() const { return installed_; }

private:
    void Fail(int error);
    // Each system's own steps: making the new file, and putting it in place.
    void Start();
    int Install();

    std::string target_;
    std::string temporary_; // the new file's name until the rename; "" while unnamed
    Unique_Fd file_;
    std::optional<Fd_Sink> content_; // writes into file_
    bool installed_ = false;
};

} // namespace files
