#include "settings/settings.h"

#include "settings/profile.h"
#include "settings/text_file.h"

namespace settings {

namespace {

std::string Trim_Spaces(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A settings value is a C-style text: a NUL byte in the file ends it there.
std::string Read_Setting(const std::string &path, const char *key)
{
    std::string value = Read_Profile_String(path, Section, key, "");
    return Trim_Spaces(value.substr(0, value.find('\0')));
}

} // namespace

std::string Settings_Path(const std::string &program_directory)
{
    return program_directory + "/" + File_Name;
}

bool Read_Settings(const std::string &path, std::string &rep_skins, std::string &code_langue)
{
    if (Open_Regular_File(path).outcome != Open_Outcome::Opened)
        return false;
    rep_skins = Read_Setting(path, Key_Repertoire);
    code_langue = Read_Setting(path, Key_Langue);
    return true;
}

std::optional<Settings> Read_Settings(const std::string &path)
{
    Settings settings;
    if (!Read_Settings(path, settings.directory, settings.language))
        return std::nullopt;
    return settings;
}

bool Write_Settings(const std::string &path, const Settings &settings)
{
    return Write_Settings(path, settings.directory, settings.language);
}

bool Write_Settings(const std::string &path, const std::string &rep_skins,
                    const std::string &code_langue)
{
    const bool repertoire_written =
        Write_Profile_String(path, Section, Key_Repertoire, Trim_Spaces(rep_skins));
    const bool langue_written = Write_Profile_String(path, Section, Key_Langue, Trim_Spaces(code_langue));
    return repertoire_written && langue_written;
}

} // namespace settings
