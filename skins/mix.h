#pragma once

#include <optional>
#include <string>
#include <vector>

#include "skins/save_check.h"

// Making a new skin from two existing ones in the same skins directory: the
// top skin gives the top picture and the "T" lines of its .msk; the bottom
// skin gives the bottom and third pictures, the .ini and the "B" lines.
namespace skins {

// A file of the new skin that a mix could not write as it should be, and
// why: the file whose opening, reading or writing failed (a source or the
// new file itself) and the system's error number for it. A file in place
// is one too, marked `in_place`: whole, when its directory could not be
// flushed to disk (it may not survive a power cut); or, marked `in_part`
// as well, a .msk written without the lines of a source that could not be
// read.
struct Unwritten_File {
    std::string path;        // the new skin's file
    std::string failed_path; // the file the failing step worked on
    int error = 0;           // errno of that step
    bool in_place = false;
    bool in_part = false;
};

// What a mix did: refused, with nothing of its own left; or each new file
// not (wholly) written, once, in the order of the mix's steps; neither when
// the whole skin was written.
struct Mix_Result {
    std::optional<Save_Refusal> refusal;
    std::vector<Unwritten_File> unwritten;
    bool Complete() const { return !refusal && unwritten.empty(); }
};

// The first part of a mix: the new skin's three pictures, each copied to
// its free name, never replacing anything; then the .ini, replacing
// whatever but a directory stands under its name (a link itself, never
// followed). Each copy is tried on its own (a missing source is a skipped
// copy). The source files are found through Skin_Path_To_Read, the new
// files are named by Skin_Path. Every new file goes in place as one step:
// it is the old file (or none) or the whole new one, never a part.
// Saves running at once under one new name make one skin, never a mix of
// two: a picture name taken by the time the copy goes in place, or a
// picture this mix did not write that another has since, refuses the mix
// as Name_In_Use (as Check_Save would) before the .ini; the pictures it had
// put in place are then removed, and the mix must end there. Otherwise
// nothing is undone: what was written stays, and every new file that could
// not be written is in the result.
// The caller has checked the save first (Check_Save): a new name that is
// not a skin name would write outside the directory.
Mix_Result Copy_Skin_Files(const std::string &directory, const std::string &top_name, const std::string &bottom_name,
                           const std::string &new_name);

// The second part of a mix, once the copies were not refused: the new
// skin's .msk merged from the two skins' (Merge_Msk); the new .msk when it
// could not be written as it should be.
std::optional<Unwritten_File> Merge_Skin_Msk(const std::string &directory, const std::string &top_name,
                                             const std::string &bottom_name, const std::string &new_name);

// A whole mix at one go, for a caller that has nothing to do between the
// two parts: the copies, then, unless they were refused, the merge. Each
// new file not (wholly) written is in the result once, in the order of the
// steps.
Mix_Result Mix_Skin(const std::string &directory, const std::string &top_name, const std::string &bottom_name,
                    const std::string &new_name);

// Makes the new .msk from the top file's "T" lines followed by the bottom
// file's "B" lines. A source that is not there gives no lines: with no top
// file the "B" lines follow what the new .msk already held, when that is a
// regular file (a link there is never followed, and is replaced), and with
// neither source the new .msk is left alone. The new .msk is replaced as
// one step, so a failure (a source that is there but does not open, a read
// or write error) leaves it as it was. The result names the new .msk when
// it is not as the sources would make it (a missing source, a failure),
// with the first reason.
std::optional<Unwritten_File> Merge_Msk(const std::string &top_path, const std::string &bottom_path,
                                        const std::string &new_path);

} // namespace skins
