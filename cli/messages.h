#pragma once

#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "skins/mix.h"
#include "skins/save_check.h"

// How quarvel-mix words what it tells on standard error.
namespace cli {

// Every message line begins with it.
inline constexpr const char *Program = "quarvel-mix: ";

// A name or a path in single quotes, as its raw bytes.
std::string Quoted(const std::string &text);

// The catalogue of `directory`; nullopt, told, when it cannot be listed.
std::optional<std::vector<std::string>> Catalogue(const std::string &directory, std::ostream &err);

// Why the skin name `new_name` is refused in `directory`.
std::string Refusal_Text(const skins::Save_Refusal &refusal, const std::string &directory,
                         const std::string &new_name);

// Names a file that was not (wholly) written, on a line of its own, with why.
void Tell_Unwritten(const skins::Unwritten_File &file, std::ostream &err);

} // namespace cli
