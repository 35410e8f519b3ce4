#pragma once

#include <string>

#include "lang/texts.h"
#include "skins/skin_name.h"

// The skin-name rule as the window meets it: the name a save takes from the
// typed text, and the refusal of a text that names no skin.
namespace session {

// What the user typed, as a save takes it: only the spaces at its ends go.
std::string Typed_Skin_Name(const std::string &typed);

// The refusal of a name that is no skin name, in `language`: the table's
// message naming the characters that `words` says the rule refuses (this
// system's rule unless told otherwise).
std::string Not_A_Skin_Name_Message(lang::Language language,
                                    const skins::Name_Rule_Words &words = skins::Skin_Name_Rule_Words());

} // namespace session
