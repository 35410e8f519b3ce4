#include "settings/settings.h"

#include "files/path_parts.h"
#include "files/path_spelling.h"
#include "settings/profile.h"

namespace settings {

namespace {

// Only spaces go, at both ends, as from a typed skin name: a directory may
// hold any other byte, tabs among them.
std::string Trim_Spaces(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A settings value is a C-style text: a NUL byte in the file ends it there.
std::string Setting_Value(const std::optional<std::string> &value)
{
    if (!value)
        return {};
    return Trim_Spaces(value->substr(0, value->find('\0')));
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
    return Settings{files::Program_Spelling(Setting_Value((*values)[0])),
                    lang::Language_Of(Setting_Value((*values)[1]))};
}

bool Write_Settings(const std::string &path, const Settings &settings)
{
    return Write_Profile_Strings(path, Section,
                                 {{Key_Repertoire, files::Native_Spelling(Trim_Spaces(settings.directory))},
                                  {Key_Langue, std::string(lang::Code_Of(settings.language))}});
}

} // namespace settings
