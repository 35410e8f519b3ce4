#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/command_line.h"

// quarvel-mix's import and export: skins in from archives, folders and loose
// skin files, and a skin out as a zip archive.
namespace cli {

// import [--replace | --rename] DIR SOURCE...: each skin imported printed on
// `out`; what was refused, skipped or left out told on `err`.
int Import(const Command &command, std::ostream &out, std::ostream &err);

// export DIR NAME ARCHIVE.
int Export(const std::vector<std::string> &operands, std::ostream &err);

} // namespace cli
