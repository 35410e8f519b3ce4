#include "files/durable_batch.h"

#include <cerrno>
#include <utility>

#include "files/system_calls.h"

namespace files {

Durable_Batch::Durable_Batch(std::string directory) : directory_(std::move(directory)) {}

// Windows has no flush of a whole volume that a user may call: each file is
// flushed through its own handle, so the handles stay open until then.
int Durable_Batch::Add(Unique_Fd file)
{
    open_.push_back(std::move(file));
    return 0;
}

int Durable_Batch::Make_Durable()
{
    int error = 0;
    for (Unique_Fd &file : open_) {
        if (error == 0 && sys::Fsync(file.Get()) != 0)
            error = errno;
        const int closed = file.Close();
        if (error == 0)
            error = closed;
    }
    open_.clear();
    return error;
}

} // namespace files
