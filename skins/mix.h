#pragma once

#include <functional>
#include <string>
#include <vector>

// Making a new skin from two existing ones in the same skins directory: the
// top skin gives the top picture and the "T" lines of its .msk; the bottom
// skin gives the bottom and third pictures, the .ini and the "B" lines.
namespace skins {

// The refusal test of a save: true as soon as the new skin's "1.bmp",
// "2.bmp" or "3.bmp" (tried in this order, each with its suffix in any
// letter case, see Skin_Path_To_Read) opens for reading. A directory or other
// special file of that name does not count; a name that is not a skin name
// (see Is_Skin_Name) gives false.
bool Skin_Existe(const std::string &directory, const std::string &new_name);

// A file of the new skin that a mix could not write, or wrote only in part,
// and why: the file whose opening, reading or writing failed (the source or
// the new file itself) and the system's error number for it.
struct Unwritten_File {
    std::string path;        // the new skin's file
    std::string failed_path; // the file the failing step worked on
    int error = 0;           // errno of that step
};

// What a mix did: every new file not (wholly) written, in the order of the
// mix's steps; empty when the whole skin was written.
struct Mix_Result {
    std::vector<Unwritten_File> unwritten;
    bool Complete() const { return unwritten.empty(); }
};

// The system's text for an error number ("No such file or directory").
std::string Error_Text(int error);

// Writes the new skin: four whole-file copies, each replacing its target and
// each tried on its own (a missing source is a skipped copy), then `yield`
// exactly once, then Merge_Msk. The source files are found through
// Skin_Path_To_Read, the new files are named by Skin_Path. Nothing is
// undone: what was written stays, and every new file that could not be
// written, or was written only in part, is in the result.
// A new name that is not a skin name would write outside the directory:
// nothing at all is done for it, `yield` does not run, and all five new
// files are in the result with EINVAL.
Mix_Result Mix_Skin(const std::string &directory, const std::string &top_name, const std::string &bottom_name,
                    const std::string &new_name, const std::function<void()> &yield);

// Two passes. Pass 1: when the top .msk opens, the new .msk is created or
// emptied and receives the top file's "T" lines. Pass 2: when the bottom
// .msk opens, its "B" lines are appended to the new .msk, which is created
// if missing. A pass whose source does not open leaves the new .msk alone;
// a read or write error ends the pass and keeps what it wrote. A pass never
// writes into the very file it reads (same path, link or hard link): that
// pass is skipped, as if the new .msk could not be opened.
// The new .msk is flushed to disk once both passes have run. The result
// names it once for each pass that failed, and once more when what was
// written could not be flushed.
std::vector<Unwritten_File> Merge_Msk(const std::string &top_path, const std::string &bottom_path,
                                      const std::string &new_path);

} // namespace skins
