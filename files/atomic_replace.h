#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "files/byte_stream.h"
#include "files/unique_fd.h"

namespace files {

// Replaces a file as one step: the new content goes into a hidden temporary
// file beside the target, which is flushed to disk, given the permission
// bits of the file it replaces (a new file keeps 0666 less the umask) and
// renamed over the target; the directory is then flushed too. Until the
// rename the target is untouched, so a failure, a crash or a power cut
// leaves either the old file or the whole new one, never a part. The
// temporary file is removed whenever the replacement does not go through.
//
// Writes are unbuffered: callers hand over large blocks or a whole content.
class Atomic_Replace : public Byte_Sink
{
public:
    explicit Atomic_Replace(std::string target);
    ~Atomic_Replace() override;
    Atomic_Replace(const Atomic_Replace &) = delete;
    Atomic_Replace &operator=(const Atomic_Replace &) = delete;

    // False when the temporary file could not be created (see Error).
    bool Started() const { return file_.Valid(); }
    bool Write(const char *data, std::size_t size) override;
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // Puts the new content in place: 0, or the errno of the first step that
    // failed (a write, the flush, the rename...); the target is then as it was.
    int Commit();

private:
    void Fail(int error);
    int Install();

    std::string target_;
    std::string temporary_;
    Unique_Fd file_;
    bool committed_ = false;
};

} // namespace files
