/*
 * Closes each file as it is added, leaving durability to one flush of the file system that holds
 * the directory.
 */
#include "files/durable_batch.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>

#include "files/system_calls_posix.h"

namespace files {

Durable_Batch::Durable_Batch(std::string directory) : directory_(std::move(directory)) {}

int Durable_Batch::Add(Unique_Fd file)
{
    return file.Close();
}

int Durable_Batch::Make_Durable()
{
    const Unique_Fd directory(sys::Open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.Valid())
        return errno;
    // errno is read before `directory` closes, so that close cannot change the result.
    return sys::Sync_File_System(directory.Get()) == 0 ? 0 : errno;
}

} // namespace files
