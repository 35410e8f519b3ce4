#include "session/skin_names.h"

namespace session {

std::string Typed_Skin_Name(const std::string &typed)
{
    return skins::Trim_Spaces(typed);
}

std::string Not_A_Skin_Name_Message(lang::Language language, const skins::Name_Rule_Words &words)
{
    std::string message(lang::Message_In(lang::Message::Not_A_Skin_Name, language));
    const std::size_t place = message.find(lang::Refused_Characters_Mark);
    if (place != std::string::npos)
        message.replace(place, lang::Refused_Characters_Mark.size(), words.refused_characters);
    return message;
}

} // namespace session
