#pragma once

#include <string>
#include <vector>

#include "files/unique_fd.h"

namespace files {

// Many new files made durable at once, for much less than a flush of each:
// on Linux one flush of the whole file system once every file is written
// (syncfs), on Windows a flush of each file's handle, kept open until then.
// The files are then renamed into place, and their directory flushed once.
class Durable_Batch
{
public:
    // `directory` is where the files are written: its file system is the one
    // flushed.
    explicit Durable_Batch(std::string directory);
    Durable_Batch(const Durable_Batch &) = delete;
    Durable_Batch &operator=(const Durable_Batch &) = delete;

    // Takes a file whose writing is done: 0, or the errno of closing it
    // (where it is closed now, a delayed write error shows there).
    int Add(Unique_Fd file);
    // Flushes every file added: 0, or the errno of the first flush that
    // failed. The files added are closed afterwards, whatever happened.
    int Make_Durable();

private:
    std::string directory_;
    std::vector<Unique_Fd> open_; // the files still open (Windows)
};

} // namespace files
