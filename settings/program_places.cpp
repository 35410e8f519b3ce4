#include "settings/program_places.h"

#include <cerrno>

#include "files/directories.h"
#include "files/file_status.h"
#include "files/new_file.h"
#include "files/path_parts.h"
#include "settings/settings.h"

namespace settings {
namespace {

constexpr const char *Skins_Directory_Name = "Skins";

// A directory the program keeps is joined with the program's own
// separator, "/" on every system, as the settings read it back.
std::string Kept_Directory(const std::string &parent, const std::string &name)
{
    return files::Join_Path(parent, name, files::Program_Separator);
}

std::string Skins_In(const std::string &directory)
{
    return Kept_Directory(directory, Skins_Directory_Name);
}

} // namespace

Program_Places Place_Program(const Program_Layout &layout, const std::string &program_directory,
                             const User_Directories &user, bool program_directory_read_only)
{
    if (!layout.installed) {
        if (program_directory.empty())
            return {};
        return {Place_Settings(program_directory, user.config, program_directory_read_only),
                Skins_In(program_directory),
                {}};
    }

    const std::string samples = program_directory.empty()
                                  ? ""
                                  : Kept_Directory(program_directory, layout.sample_skins_from_program);
    const std::string settings_file = user.config.empty() ? "" : Settings_Path(user.config);
    const Settings_Place settings_place{settings_file, settings_file, user.config};
    if (user.data.empty())
        return {settings_place, samples, {}};
    return {settings_place, Skins_In(user.data), samples};
}

std::vector<Preparation_Failure> Prepare_Skins_Directory(const Program_Places &places)
{
    const std::string &target = places.default_skins_directory;
    if (places.sample_skins_directory.empty() || files::Status_Of(target).Directory())
        return {};
    if (const int error = files::Make_Directories(target))
        return {{target, error}};

    std::vector<std::string> names;
    if (const int error = files::List_Regular_Files(places.sample_skins_directory, names))
        return {{places.sample_skins_directory, error}};
    std::vector<Preparation_Failure> failures;
    for (const std::string &name : names) {
        const std::string copy = files::Join_Path(target, name);
        const int error = files::Copy_To_New_File(files::Join_Path(places.sample_skins_directory, name), copy);
        if (error != 0 && error != EEXIST)
            failures.push_back({copy, error});
    }
    return failures;
}

} // namespace settings
