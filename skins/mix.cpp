#include "skins/mix.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "skins/file_access.h"
#include "skins/file_copy.h"
#include "skins/msk_lines.h"
#include "skins/skin_files.h"

namespace skins {

namespace {

constexpr char Top_Tag = 'T';
constexpr char Bottom_Tag = 'B';

// The error of the call that just failed; a failure that set none is an I/O error.
int Last_Error()
{
    return errno != 0 ? errno : EIO;
}

std::optional<Unwritten_File> Run_Merge_Pass(const std::string &source_path, const std::string &new_path,
                                             char tag, Write_Mode mode)
{
    errno = 0;
    const File_Handle source = Open_For_Reading(source_path);
    if (!source)
        return Unwritten_File{new_path, source_path, Last_Error()};
    if (Names_Same_File(source_path, new_path))
        return Unwritten_File{new_path, new_path, EINVAL};
    // Declared after the source, so the new file closes first.
    errno = 0;
    const File_Handle target = Open_For_Writing(new_path, mode);
    if (!target)
        return Unwritten_File{new_path, new_path, Last_Error()};
    if (!Copy_Tagged_Lines(source.get(), target.get(), tag))
        return Unwritten_File{new_path, new_path, Last_Error()};
    return std::nullopt;
}

void Add_Copy(Mix_Result &result, const std::string &source, const std::string &target)
{
    errno = 0;
    if (!Replace_By_Copy(source, target))
        result.unwritten.push_back({target, source, Last_Error()});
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

std::string Error_Text(int error)
{
    return std::strerror(error);
}

Mix_Result Mix_Skin(const std::string &directory, const std::string &top_name, const std::string &bottom_name,
                    const std::string &new_name, const std::function<void()> &yield)
{
    Mix_Result result;
    if (!Is_Skin_Name(new_name)) {
        for (const char *suffix : {Suffix_Top, Suffix_Bottom, Suffix_Third, Suffix_Ini, Suffix_Msk}) {
            const std::string path = Skin_Path(directory, new_name, suffix);
            result.unwritten.push_back({path, path, EINVAL});
        }
        return result;
    }
    // Sources are found with their suffix in any letter case; the new files
    // are written with the suffixes as spelt.
    const auto top = [&](const char *suffix) { return Skin_Path_To_Read(directory, top_name, suffix); };
    const auto bottom = [&](const char *suffix) { return Skin_Path_To_Read(directory, bottom_name, suffix); };
    const auto made = [&](const char *suffix) { return Skin_Path(directory, new_name, suffix); };

    Add_Copy(result, top(Suffix_Top), made(Suffix_Top));
    Add_Copy(result, bottom(Suffix_Bottom), made(Suffix_Bottom));
    Add_Copy(result, bottom(Suffix_Third), made(Suffix_Third));
    Add_Copy(result, bottom(Suffix_Ini), made(Suffix_Ini));
    if (yield)
        yield();
    for (Unwritten_File &file : Merge_Msk(top(Suffix_Msk), bottom(Suffix_Msk), made(Suffix_Msk)))
        result.unwritten.push_back(std::move(file));
    return result;
}

std::vector<Unwritten_File> Merge_Msk(const std::string &top_path, const std::string &bottom_path,
                                      const std::string &new_path)
{
    std::vector<Unwritten_File> unwritten;
    if (auto failed = Run_Merge_Pass(top_path, new_path, Top_Tag, Write_Mode::Replace))
        unwritten.push_back(std::move(*failed));
    if (auto failed = Run_Merge_Pass(bottom_path, new_path, Bottom_Tag, Write_Mode::Append))
        unwritten.push_back(std::move(*failed));
    return unwritten;
}

} // namespace skins
