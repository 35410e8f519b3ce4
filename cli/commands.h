#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/command_line.h"

// The commands of quarvel-mix on the skin library. Messages go to `err`,
// each line beginning with the program's name; names and paths are written
// as their raw bytes.
namespace cli {

enum Exit_Status : int { Exit_Done = 0, Exit_Refused = 1, Exit_Usage = 2, Exit_Partly_Written = 3 };

// Runs the command; its exit status.
int Run(const Command &command, std::ostream &out, std::ostream &err);

// The program: runs the command of `arguments` (those after the program's
// name, in UTF-8 on Windows) on the standard output and error. Output that
// cannot be written whole (a full disk, a closed pipe) is a failure.
int Run_Program(const std::vector<std::string> &arguments);

} // namespace cli
