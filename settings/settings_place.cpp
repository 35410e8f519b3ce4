#include "settings/settings_place.h"

#include "files/regular_file.h"
#include "settings/settings.h"

namespace settings {

Settings_Place Place_Settings(const std::string &program_directory, const std::string &config_directory,
                              bool program_directory_read_only)
{
    const std::string beside_program = Settings_Path(program_directory);
    if (!program_directory_read_only || config_directory.empty())
        return {beside_program, beside_program, {}};
    const std::string in_config = Settings_Path(config_directory);
    const bool config_copy_exists = files::Open_Regular_File(in_config).Opened();
    return {config_copy_exists ? in_config : beside_program, in_config, config_directory};
}

} // namespace settings
