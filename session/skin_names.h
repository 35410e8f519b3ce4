#pragma once

#include <string>

// The skin-name rule as the window meets it: the name a save takes from the
// typed text, and the refusal of a text that names no skin.
namespace session {

// What the user typed, as a save takes it: only the spaces at its ends go.
std::string Typed_Skin_Name(const std::string &typed);

// The characters this system's skin-name rule refuses, as the refusal of a
// name that is no skin name names them.
std::string Refused_Name_Characters();

} // namespace session
