#pragma once

#include <string>
#include <vector>

// Renaming a group of files as one unit, with claims that never replace.
namespace files {

// What an action on a group of files did: done, or failed at `failed_path`
// (error, an errno; EEXIST for a name taken) with every file as it was
// before, except those named in `not_undone`, which a further failure left
// where the action had put them.
struct Group_Outcome {
    int error = 0;
    std::string failed_path;
    std::vector<std::string> not_undone;
    bool Done() const { return error == 0; }
};

struct Rename {
    std::string from;
    std::string to;
};

// Renames each file to its new name, never replacing what stands there
// (sys::Rename_No_Replace). On a failure the files already renamed go back,
// and failed_path is the `from` of the rename that failed.
Group_Outcome Rename_Group(const std::vector<Rename> &renames);

// The same through a hidden temporary name beside each file: first every
// file goes to its temporary name, then each to its new one. A new name that
// differs from the old one only in letter case names the same file where
// names ignore case (Windows), where a claim straight to it would meet the
// file itself.
Group_Outcome Rename_Group_Through_Temporary(const std::vector<Rename> &renames);

// Renames each file to a fresh hidden name beside it, given in `hidden` in
// the same order; on a failure those done go back and `hidden` is empty.
Group_Outcome Hide_Group(const std::vector<std::string> &paths, std::vector<std::string> &hidden);

} // namespace files
