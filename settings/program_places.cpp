#include "settings/program_places.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

#include "files/new_file.h"
#include "settings/settings.h"

namespace settings {
namespace {

constexpr const char *Skins_Directory_Name = "Skins";

std::string Skins_In(const std::string &directory)
{
    return directory + "/" + Skins_Directory_Name;
}

bool Is_Directory(const std::string &path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The regular files of `directory`, or the errno of listing it.
int List_Files(const std::string &directory, std::vector<std::string> &names)
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error))
            names.push_back(entry->path().filename().string());
    }
    return error ? error.value() : 0;
}

} // namespace

Program_Places Place_Program(const Program_Layout &layout, const std::string &program_directory,
                             const User_Directories &user, bool program_directory_read_only)
{
    if (!layout.installed)
        return {Place_Settings(program_directory, user.config, program_directory_read_only),
                Skins_In(program_directory), {}};

    const std::string samples = program_directory + "/" + layout.sample_skins_from_program;
    const std::string settings_file = user.config.empty() ? "" : Settings_Path(user.config);
    const Settings_Place settings_place{settings_file, settings_file, user.config};
    if (user.data.empty())
        return {settings_place, samples, {}};
    return {settings_place, Skins_In(user.data), samples};
}

std::vector<Preparation_Failure> Prepare_Skins_Directory(const Program_Places &places)
{
    const std::string &target = places.default_skins_directory;
    if (places.sample_skins_directory.empty() || Is_Directory(target))
        return {};
    if (const int error = Make_Directories(target))
        return {{target, error}};

    std::vector<std::string> names;
    if (const int error = List_Files(places.sample_skins_directory, names))
        return {{places.sample_skins_directory, error}};
    std::vector<Preparation_Failure> failures;
    for (const std::string &name : names) {
        const std::string copy = target + "/" + name;
        const int error = files::Copy_To_New_File(places.sample_skins_directory + "/" + name, copy);
        if (error != 0 && error != EEXIST)
            failures.push_back({copy, error});
    }
    return failures;
}

int Make_Directories(const std::string &directory)
{
    if (directory.empty())
        return ENOENT;
    // Each parent in turn, from the root down; one made meanwhile by
    // someone else counts as made.
    for (std::size_t from = 0; from <= directory.size();) {
        std::size_t slash = directory.find('/', from);
        if (slash == std::string::npos)
            slash = directory.size();
        const std::string parent = directory.substr(0, slash);
        from = slash + 1;
        if (parent.empty() || Is_Directory(parent) || ::mkdir(parent.c_str(), 0700) == 0)
            continue;
        const int error = errno;
        if (error != EEXIST)
            return error;
        if (!Is_Directory(parent))
            return ENOTDIR;
    }
    return 0;
}

} // namespace settings
