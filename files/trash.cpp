#include "files/trash.h"

#include <cerrno>

#include "files/regular_file.h"
#include "files/system_calls.h"
#include "files/trash_put_back.h"

namespace files {

void Put_Back(Trash_Outcome &outcome)
{
    while (!outcome.trashed.empty()) {
        const Trashed_File &file = outcome.trashed.back();
        if (!file.trashed_path.empty()
            && sys::Rename_No_Replace(file.trashed_path.c_str(), file.original_path.c_str()) == 0) {
            if (!file.record_path.empty())
                sys::Unlink(file.record_path.c_str());
        } else {
            outcome.not_put_back.push_back(file);
        }
        outcome.trashed.pop_back();
    }
}

Group_Outcome Restore_From_Trash(const std::vector<Trashed_File> &trashed)
{
    // A file the trash took without saying where cannot come back.
    for (const Trashed_File &file : trashed) {
        if (file.trashed_path.empty())
            return {ENOTSUP, file.original_path, {}};
    }
    std::vector<Rename> renames;
    for (const Trashed_File &file : trashed)
        renames.push_back({file.trashed_path, file.original_path});
    Group_Outcome outcome = Rename_Group(renames);
    if (!outcome.Done()) {
        for (const Trashed_File &file : trashed) {
            if (file.trashed_path == outcome.failed_path)
                outcome.failed_path = file.original_path;
        }
        return outcome;
    }
    // Back only once their names are durable; else into the trash again.
    if (!trashed.empty() && (outcome.error = Sync_Directory_Of(trashed.front().original_path)) != 0) {
        outcome.failed_path = trashed.front().original_path;
        for (const Trashed_File &file : trashed) {
            if (sys::Rename_No_Replace(file.original_path.c_str(), file.trashed_path.c_str()) != 0)
                outcome.not_undone.push_back(file.original_path);
        }
        return outcome;
    }
    // The files are back whatever happens to their records now: a record
    // left behind only shows the trash an entry whose file has gone.
    for (const Trashed_File &file : trashed) {
        if (!file.record_path.empty())
            sys::Unlink(file.record_path.c_str());
    }
    return outcome;
}

Group_Outcome Delete_For_Good(const std::vector<std::string> &paths)
{
    std::vector<std::string> hidden;
    Group_Outcome outcome = Hide_Group(paths, hidden);
    if (!outcome.Done())
        return outcome;
    // When the first removal fails nothing is gone yet: every file gets its
    // name back. Once one is gone, the others go too, as far as they can.
    if (!hidden.empty() && sys::Unlink(hidden.front().c_str()) != 0) {
        outcome = {errno, paths.front(), {}};
        for (std::size_t i = 0; i < hidden.size(); ++i) {
            if (sys::Rename_No_Replace(hidden[i].c_str(), paths[i].c_str()) != 0)
                outcome.not_undone.push_back(hidden[i]);
        }
        return outcome;
    }
    for (std::size_t i = 1; i < hidden.size(); ++i) {
        if (sys::Unlink(hidden[i].c_str()) == 0)
            continue;
        if (outcome.Done()) {
            outcome.error = errno;
            outcome.failed_path = paths[i];
        }
        outcome.not_undone.push_back(hidden[i]);
    }
    if (outcome.Done() && !paths.empty()) {
        outcome.error = Sync_Directory_Of(paths.front());
        if (!outcome.Done())
            outcome.failed_path = paths.front();
    }
    return outcome;
}

} // namespace files
