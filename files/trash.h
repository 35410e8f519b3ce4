#pragma once

#include <string>
#include <vector>

#include "files/rename_group.h"

// The system's trash, for files of one folder moved there together. On
// Linux it is the freedesktop trash: the home trash ($XDG_DATA_HOME/Trash)
// for a file on its file system, else the trash at the top of the file's
// own file system ($topdir/.Trash/$uid, or $topdir/.Trash-$uid), each file
// moved into its files/ with a record in its info/. A file is never copied
// across file systems: one whose file system has no trash of its own is
// refused (no_trash). On Windows it is the shell's Recycle Bin.
namespace files {

struct Trashed_File {
    std::string original_path; // where the file was (bytes)
    std::string trashed_path;  // where it is now, in the trash; "" where the system did not say
    std::string record_path;   // the trash's record of it: the .trashinfo file, or the Recycle Bin's $I file
};

struct Trash_Outcome {
    int error = 0;                     // 0, or the errno of the step that failed
    std::string failed_path;           // the file that failed, when error != 0
    bool no_trash = false;             // the folder's file system has no trash (error is then set too)
    bool undoable = true;              // false where the system gives no way back (the older shell call under Wine)
    std::vector<Trashed_File> trashed; // every file, on success, for an undo
    // After a failure: files trashed before it that could not be put back.
    // They stay in the trash, with their records.
    std::vector<Trashed_File> not_put_back;
    bool Done() const { return error == 0; }
};

// Moves the files (of one folder) to the system's trash as one unit: on a
// failure those already trashed are put back, and `trashed` is empty. A
// symbolic link is moved as the link itself, never what it names. On
// Windows a drive without a bin gives no_trash (the shell is never let
// delete for good instead).
Trash_Outcome Move_To_Trash(const std::vector<std::string> &paths);

// Puts trashed files back under their own names, with claims that never
// replace: when any name is taken, or a file cannot be moved, those put back
// go into the trash again and nothing changes (failed_path then names the
// original path). Once all are back, the trash's records of them go.
Group_Outcome Restore_From_Trash(const std::vector<Trashed_File> &trashed);

// Removes the files for good, as far as the system lets it be one step:
// each is first renamed to a hidden name beside it (a failure there renames
// those done back), then all are removed, and the folder is flushed so that
// the removal survives a power cut. When the first removal fails, every
// file gets its name back; a removal that fails after it leaves that file
// under its hidden name, named in not_undone.
Group_Outcome Delete_For_Good(const std::vector<std::string> &paths);

} // namespace files
