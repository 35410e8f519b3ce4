#include "files/trash.h"

#include <cerrno>

#include "files/file_status.h"
#include "files/path_parts.h"
#include "files/regular_file.h"
#include "files/system_calls_win32.h"
#include "files/trash_put_back.h"

// The Recycle Bin, through the shell: IFileOperation, which tells where
// each file went, else SHFileOperationW, which does not (Wine has no working
// IFileOperation), so that no undo can then be offered.
namespace files {

namespace {

// The bin keeps a file as $R<id><extension> beside its record $I<id><extension>.
std::string Record_Of(const std::string &recycled)
{
    const std::size_t separator = recycled.find_last_of(Path_Separators);
    const std::size_t name = separator == std::string::npos ? 0 : separator + 1;
    if (recycled.compare(name, 2, "$R") != 0)
        return {};
    return recycled.substr(0, name) + "$I" + recycled.substr(name + 2);
}

} // namespace

Trash_Outcome Move_To_Trash(const std::vector<std::string> &paths)
{
    Trash_Outcome outcome;
    // The older shell tells no place in the bin, so nothing it trashed can
    // be put back: every file is looked at before any goes.
    for (const std::string &path : paths) {
        const File_Status found = Link_Status_Of(path);
        if (!found.Found()) {
            outcome.error = found.error;
            outcome.failed_path = path;
            return outcome;
        }
    }
    bool old_shell = false;
    for (const std::string &path : paths) {
        Trashed_File moved;
        moved.original_path = path;
        int error = Can_Name_A_File(path) ? 0 : EINVAL;
        if (error == 0 && !old_shell && sys::Recycle(path.c_str(), moved.trashed_path) != 0) {
            error = errno;
            old_shell = error == ENOSYS;
            if (old_shell)
                error = 0;
        }
        if (error == 0 && old_shell && sys::Recycle_With_Old_Shell(path.c_str()) != 0)
            error = errno;
        if (error != 0) {
            outcome.error = error;
            outcome.failed_path = path;
            outcome.no_trash = error == ENOTSUP;
            Put_Back(outcome);
            return outcome;
        }
        if (moved.trashed_path.empty())
            outcome.undoable = false;
        moved.record_path = Record_Of(moved.trashed_path);
        outcome.trashed.push_back(moved);
    }
    return outcome;
}

} // namespace files
