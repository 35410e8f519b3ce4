#include "settings/settings.h"

#include "files/path_parts.h"
#include "files/path_spelling.h"
#include "settings/profile.h"
#include "skins/skin_name.h"

namespace settings {

namespace {

// A settings value is a C-style text: a NUL byte in the file ends it there.
std::string Setting_Value(const std::optional<std::string> &value)
{
    if (!value)
        return {};
    return skins::Trim_Spaces(value->substr(0, value->find('\0')));
}

} // namespace

std::string Settings_Path(const std::string &program_directory)
{
    return files::Join_Path(program_directory, File_Name, files::Program_Separator);
}

std::optional<Settings> Read_Settings(const std::string &path)
{
    const auto values = Read_Profile_Strings(path, Section, {Key_Repertoire, Key_Langue});
    if (!values)
        return std::nullopt;
    return Settings{files::Program_Spelling(Setting_Value((*values)[0])), lang::Language_Of(Setting_Value((*values)[1]))};
}

bool Write_Settings(const std::string &path, const Settings &settings)
{
    return Write_Profile_Strings(path, Section,
                                 {{Key_Repertoire, files::Native_Spelling(skins::Trim_Spaces(settings.directory))},
                                  {Key_Langue, std::string(lang::Code_Of(settings.language))}});
}

} // namespace settings
