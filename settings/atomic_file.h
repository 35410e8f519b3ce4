#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "settings/text_file.h"

namespace settings {

// Builds the new content of a file in a temporary file beside it, then puts it
// in place with one rename. Until the rename the target is untouched, so a crash
// or a full disk never leaves it half written. The temporary file is removed
// whenever the replacement does not go through.
class Atomic_Replacement
{
public:
    explicit Atomic_Replacement(std::string target);
    ~Atomic_Replacement();
    Atomic_Replacement(const Atomic_Replacement &) = delete;
    Atomic_Replacement &operator=(const Atomic_Replacement &) = delete;

    // False when the temporary file could not be created.
    bool Started() const { return file_.Valid(); }
    // Buffered; a failure is remembered and makes Commit fail.
    void Write(std::string_view bytes);
    // Writes out, syncs, gives the file the permission bits (a new file keeps
    // the creation mode less the umask) and renames it over the target.
    bool Commit(std::optional<unsigned> permissions);

private:
    bool Flush();
    void Discard();

    std::string target_;
    std::string temporary_;
    Unique_Fd file_;
    std::string pending_;
    bool failed_ = false;
    bool committed_ = false;
};

} // namespace settings
