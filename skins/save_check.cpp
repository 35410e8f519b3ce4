#include "skins/save_check.h"

#include <algorithm>
#include <cerrno>

#include "files/file_status.h"
#include "files/regular_file.h"
#include "skins/skin_files.h"
#include "skins/skin_name.h"

namespace skins {

namespace {

Save_Refusal Blocked(const std::string &path, Blocked_By blocked_by, int error = 0)
{
    return {Save_Refusal::Reason::Name_Blocked, path, blocked_by, error};
}

// What a name that is there turns out to be. A picture counts as in use
// when it opens for reading, as the emulator would open it.
Save_Refusal What_Is_At(const std::string &path, const files::File_Status &name)
{
    files::File_Status target = name;
    if (name.Link()) {
        target = files::Status_Of(path);
        if (target.error == ENOENT)
            return Blocked(path, Blocked_By::Dangling_Link);
        if (!target.Found())
            return Blocked(path, Blocked_By::Unreadable, target.error);
    }
    if (target.Directory())
        return Blocked(path, Blocked_By::Directory);
    if (!target.Regular())
        return Blocked(path, Blocked_By::Special_File);
    const files::Opened_File picture = files::Open_Regular_File(path);
    if (!picture.Opened())
        return Blocked(path, Blocked_By::Unreadable, picture.error);
    return {Save_Refusal::Reason::Name_In_Use, path};
}

} // namespace

// Only "no such file" leaves a spelling free; any other answer, and any
// failure to look, holds the name.
std::optional<Save_Refusal> Pictures_In_The_Way(const std::string &directory, const std::string &new_name,
                                                const std::vector<const char *> &suffixes)
{
    const std::string stem = Skin_Path(directory, new_name, "");
    for (const char *suffix : suffixes) {
        for (const std::string &spelling : Suffix_Spellings(suffix)) {
            const std::string path = stem + spelling;
            const files::File_Status name = files::Link_Status_Of(path);
            if (name.error == ENOENT)
                continue;
            if (!name.Found())
                return Blocked(path, Blocked_By::Unreadable, name.error);
            return What_Is_At(path, name);
        }
    }
    return std::nullopt;
}

std::optional<Save_Refusal> Check_Save(const std::string &directory, const std::string &new_name)
{
    if (const Name_Fault fault = Skin_Name_Fault(new_name); fault != Name_Fault::None)
        return Save_Refusal{Save_Refusal::Reason::Not_A_Skin_Name, new_name, Blocked_By::Unreadable, 0, fault};
    return Pictures_In_The_Way(directory, new_name, {Suffix_Top, Suffix_Bottom, Suffix_Third});
}

std::optional<Save_Refusal> Check_Save(const std::string &directory, const std::string &new_name,
                                       const std::vector<std::string> &catalogue, const std::string &top_name,
                                       const std::string &bottom_name)
{
    if (auto refusal = Check_Save(directory, new_name))
        return refusal;
    for (const std::string *source : {&top_name, &bottom_name}) {
        if (std::find(catalogue.begin(), catalogue.end(), *source) == catalogue.end())
            return Save_Refusal{Save_Refusal::Reason::No_Such_Source, *source};
    }
    return std::nullopt;
}

} // namespace skins
