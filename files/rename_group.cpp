#include "files/rename_group.h"

#include <algorithm>
#include <cerrno>

#include "files/path_parts.h"
#include "files/system_calls.h"
#include "files/temporary_name.h"

namespace files {

namespace {

// Takes back the first `count` renames, the last one first: each file goes
// from `to` back to `from`; one that cannot is named in the outcome.
void Undo_Renames(const std::vector<Rename> &renames, std::size_t count, Group_Outcome &outcome)
{
    while (count-- > 0) {
        if (sys::Rename_No_Replace(renames[count].to.c_str(), renames[count].from.c_str()) != 0)
            outcome.not_undone.push_back(renames[count].to);
    }
}

Group_Outcome Failed_At(const std::string &path, int error)
{
    Group_Outcome outcome;
    outcome.error = error;
    outcome.failed_path = path;
    return outcome;
}

} // namespace

Group_Outcome Rename_Group(const std::vector<Rename> &renames)
{
    for (std::size_t done = 0; done < renames.size(); ++done) {
        if (sys::Rename_No_Replace(renames[done].from.c_str(), renames[done].to.c_str()) == 0)
            continue;
        Group_Outcome outcome = Failed_At(renames[done].from, errno);
        Undo_Renames(renames, done, outcome);
        return outcome;
    }
    return {};
}

Group_Outcome Hide_Group(const std::vector<std::string> &paths, std::vector<std::string> &hidden)
{
    std::vector<Rename> renames;
    for (const std::string &path : paths) {
        std::string temporary;
        const int error = With_Temporary_Name(Directory_Of(path), temporary, [&](const std::string &name) {
            return sys::Rename_No_Replace(path.c_str(), name.c_str()) == 0 ? 0 : errno;
        });
        if (error != 0) {
            Group_Outcome outcome = Failed_At(path, error);
            Undo_Renames(renames, renames.size(), outcome);
            hidden.clear();
            return outcome;
        }
        renames.push_back({path, temporary});
    }
    hidden.clear();
    for (const Rename &rename : renames)
        hidden.push_back(rename.to);
    return {};
}

Group_Outcome Rename_Group_Through_Temporary(const std::vector<Rename> &renames)
{
    std::vector<std::string> paths;
    for (const Rename &rename : renames)
        paths.push_back(rename.from);
    std::vector<std::string> hidden;
    Group_Outcome outcome = Hide_Group(paths, hidden);
    if (!outcome.Done())
        return outcome;
    for (std::size_t done = 0; done < renames.size(); ++done) {
        if (sys::Rename_No_Replace(hidden[done].c_str(), renames[done].to.c_str()) == 0)
            continue;
        outcome = Failed_At(renames[done].from, errno);
        // Those renamed go back by the way they came, through their
        // temporary names: straight from the new name to the old would again
        // meet the file itself where names ignore case.
        std::vector<Rename> back;
        for (std::size_t i = 0; i < done; ++i)
            back.push_back({hidden[i], renames[i].to});
        Undo_Renames(back, back.size(), outcome);
        // Then each back from its temporary name, but one that stayed under
        // its new name.
        back.clear();
        for (std::size_t i = 0; i < renames.size(); ++i) {
            const bool stayed = i < done
                             && std::find(outcome.not_undone.begin(), outcome.not_undone.end(), renames[i].to)
                                    != outcome.not_undone.end();
            if (!stayed)
                back.push_back({renames[i].from, hidden[i]});
        }
        Undo_Renames(back, back.size(), outcome);
        return outcome;
    }
    return outcome;
}

} // namespace files
