#include "session/skin_names.h"

#include "skins/skin_name.h"

namespace session {

std::string Typed_Skin_Name(const std::string &typed)
{
    return skins::Trim_Spaces(typed);
}

std::string Refused_Name_Characters()
{
    return skins::Skin_Name_Rule_Words().refused_characters;
}

} // namespace session
