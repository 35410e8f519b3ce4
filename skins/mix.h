#pragma once

#include <functional>
#include <string>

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

// Writes the new skin: four whole-file copies, each replacing its target and
// each tried on its own (a missing source is a skipped copy), then `yield`
// exactly once, then Merge_Msk. The source files are found through
// Skin_Path_To_Read, the new files are named by Skin_Path. Failures are
// silent and nothing is undone.
// A new name that is not a skin name would write outside the directory:
// nothing at all is done for it, and `yield` does not run.
void Mix_Skin(const std::string &directory, const std::string &top_name, const std::string &bottom_name,
              const std::string &new_name, const std::function<void()> &yield);

// Two passes. Pass 1: when the top .msk opens, the new .msk is created or
// emptied and receives the top file's "T" lines. Pass 2: when the bottom
// .msk opens, its "B" lines are appended to the new .msk, which is created
// if missing. A pass whose source does not open leaves the new .msk alone;
// a read or write error ends the pass and keeps what it wrote. A pass never
// writes into the very file it reads (same path, link or hard link): that
// pass is skipped, as if the new .msk could not be opened.
void Merge_Msk(const std::string &top_path, const std::string &bottom_path, const std::string &new_path);

} // namespace skins
