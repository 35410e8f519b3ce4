#include "skins/mix.h"

#include "skins/file_access.h"
#include "skins/file_copy.h"
#include "skins/msk_lines.h"
#include "skins/skin_files.h"

namespace skins {

namespace {

constexpr char Top_Tag = 'T';
constexpr char Bottom_Tag = 'B';

void Run_Merge_Pass(const std::string &source_path, const std::string &new_path, char tag, Write_Mode mode)
{
    const File_Handle source = Open_For_Reading(source_path);
    if (!source || Names_Same_File(source_path, new_path))
        return;
    // Declared after the source, so the new file closes first.
    const File_Handle target = Open_For_Writing(new_path, mode);
    if (target)
        Copy_Tagged_Lines(source.get(), target.get(), tag);
}

} // namespace

bool Skin_Existe(const std::string &directory, const std::string &new_name)
{
    if (!Is_Skin_Name(new_name))
        return false;
    for (const char *suffix : {Suffix_Top, Suffix_Bottom, Suffix_Third}) {
        if (Open_For_Reading(Skin_Path_To_Read(directory, new_name, suffix)))
            return true;
    }
    return false;
}

void Mix_Skin(const std::string &directory, const std::string &top_name, const std::string &bottom_name,
              const std::string &new_name, const std::function<void()> &yield)
{
    if (!Is_Skin_Name(new_name))
        return;
    // Sources are found with their suffix in any letter case; the new files
    // are written with the suffixes as spelt.
    const auto top = [&](const char *suffix) { return Skin_Path_To_Read(directory, top_name, suffix); };
    const auto bottom = [&](const char *suffix) { return Skin_Path_To_Read(directory, bottom_name, suffix); };
    const auto made = [&](const char *suffix) { return Skin_Path(directory, new_name, suffix); };

    Replace_By_Copy(top(Suffix_Top), made(Suffix_Top));
    Replace_By_Copy(bottom(Suffix_Bottom), made(Suffix_Bottom));
    Replace_By_Copy(bottom(Suffix_Third), made(Suffix_Third));
    Replace_By_Copy(bottom(Suffix_Ini), made(Suffix_Ini));
    if (yield)
        yield();
    Merge_Msk(top(Suffix_Msk), bottom(Suffix_Msk), made(Suffix_Msk));
}

void Merge_Msk(const std::string &top_path, const std::string &bottom_path, const std::string &new_path)
{
    Run_Merge_Pass(top_path, new_path, Top_Tag, Write_Mode::Replace);
    Run_Merge_Pass(bottom_path, new_path, Bottom_Tag, Write_Mode::Append);
}

} // namespace skins
