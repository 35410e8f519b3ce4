#include "session/skin_names.h"

#include "skins/skin_files.h"
#include "skins/skin_name.h"

namespace session {

std::string Typed_Skin_Name(const std::string &typed)
{
    return skins::Trim_Spaces(typed);
}

std::string Refused_In_Name(const std::string &name)
{
    switch (skins::Skin_Name_Fault(name)) {
    case skins::Name_Fault::None:
        break;
    case skins::Name_Fault::Refused_Character:
        return skins::Skin_Name_Rule_Words().refused_characters;
    case skins::Name_Fault::Control_Character:
        return skins::Control_Character_In(name);
    case skins::Name_Fault::Hidden:
        return skins::Hidden_Name_Start();
    }
    return {};
}

Picture_Paths Pictures_Of(const std::string &directory, const std::string &name)
{
    return {skins::Skin_Path_To_Read(directory, name, skins::Suffix_Top),
            skins::Skin_Path_To_Read(directory, name, skins::Suffix_Bottom)};
}

} // namespace session
