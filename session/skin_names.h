#pragma once

#include <string>

// The skin-name rule as the window meets it: the name a save takes from the
// typed text, and the refusal of a text that names no skin.
namespace session {

// What the user typed, as a save takes it: only the spaces at its ends go.
std::string Typed_Skin_Name(const std::string &typed);

// What the refusal of `name` as no skin name names, by this system's rule:
// the characters the rule refuses, the first control character the name
// holds ("U+000A"), or the "." that hides its files (each in double quotes
// where it is a character). Empty for a skin name.
std::string Refused_In_Name(const std::string &name);

// The paths the preview reads the skin `name`'s top and bottom pictures
// from in `directory` (a suffix in another letter case counts).
struct Picture_Paths {
    std::string top;
    std::string bottom;
};
Picture_Paths Pictures_Of(const std::string &directory, const std::string &name);

} // namespace session
