#pragma once

#include <string>
#include <vector>

// What the command line of quarvel-mix asks for, read the way command-line
// tools usually read theirs: options may stand anywhere before "--", and
// everything after "--" is an operand, so skin names may begin with '-'.
namespace cli {

enum class Action { Help, Version, List, Mix, Trash, Rename, Import, Export, Usage_Error };

// What import does with a skin whose name is in use.
enum class Name_In_Use { Skip, Replace, Rename };

struct Command {
    Action action = Action::Usage_Error;
    std::vector<std::string> operands;           // after the command word, as given
    bool zero_terminated = false;                // list: names end in NUL, not newline
    Name_In_Use name_in_use = Name_In_Use::Skip; // import
    std::string error;                           // what is wrong, for Usage_Error
};

// `arguments` without the program's own name.
Command Parse_Command_Line(const std::vector<std::string> &arguments);

// The --help text.
const char *Help_Text();

} // namespace cli
