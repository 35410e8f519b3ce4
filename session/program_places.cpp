#include "session/program_places.h"

#include <utility>

#include "settings/program_places.h"

namespace session {
namespace {

Settings_Place From_Settings(settings::Settings_Place place)
{
    return {std::move(place.read_path), std::move(place.write_path), std::move(place.directory_to_create)};
}

settings::Program_Places To_Settings(const Program_Places &places)
{
    return {{places.settings.read_path, places.settings.write_path, places.settings.directory_to_create},
            places.default_skins_directory,
            places.sample_skins_directory};
}

} // namespace

Program_Places Place_Program(const Program_Layout &layout, const std::string &program_directory,
                             const User_Directories &user, bool program_directory_read_only)
{
    settings::Program_Places places = settings::Place_Program({layout.installed, layout.sample_skins_from_program},
                                                              program_directory, {user.config, user.data},
                                                              program_directory_read_only);
    return {From_Settings(std::move(places.settings)), std::move(places.default_skins_directory),
            std::move(places.sample_skins_directory)};
}

std::vector<Preparation_Failure> Prepare_Skins_Directory(const Program_Places &places)
{
    std::vector<Preparation_Failure> failures;
    for (settings::Preparation_Failure &failure : settings::Prepare_Skins_Directory(To_Settings(places)))
        failures.push_back({std::move(failure.path), failure.error});
    return failures;
}

} // namespace session
