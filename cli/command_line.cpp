#include "cli/command_line.h"

#include <cstddef>
#include <utility>

namespace cli {

namespace {

bool Is_Option(const std::string &argument)
{
    return argument.size() > 1 && argument[0] == '-';
}

Command Usage_Error(std::string error)
{
    Command command;
    command.error = std::move(error);
    return command;
}

// The command word and the number of operands it takes.
struct Command_Word {
    const char *word;
    Action action;
    std::size_t operands;
    const char *synopsis;
};

constexpr Command_Word Command_Words[] = {
    {"list", Action::List, 1, "list [-z] DIR"},
    {"mix", Action::Mix, 4, "mix DIR TOP BOTTOM NEW"},
};

} // namespace

Command Parse_Command_Line(const std::vector<std::string> &arguments)
{
    std::vector<std::string> operands;
    bool zero_terminated = false;
    bool options_ended = false;
    for (const std::string &argument : arguments) {
        if (options_ended || !Is_Option(argument)) {
            operands.push_back(argument);
        } else if (argument == "--") {
            options_ended = true;
        } else if (argument == "-h" || argument == "--help") {
            return Command{Action::Help, {}, false, {}};
        } else if (argument == "--version") {
            return Command{Action::Version, {}, false, {}};
        } else if (argument == "-z" || argument == "--zero") {
            zero_terminated = true;
        } else {
            return Usage_Error("unknown option '" + argument + "'");
        }
    }
    if (operands.empty())
        return Usage_Error("no command given");

    const std::string word = operands.front();
    operands.erase(operands.begin());
    for (const Command_Word &known : Command_Words) {
        if (word != known.word)
            continue;
        if (operands.size() != known.operands)
            return Usage_Error(std::string("usage: quarvel-mix ") + known.synopsis);
        if (zero_terminated && known.action != Action::List)
            return Usage_Error("option '-z' is only for 'list'");
        return Command{known.action, std::move(operands), zero_terminated, {}};
    }
    return Usage_Error("unknown command '" + word + "'");
}

const char *Help_Text()
{
    return R"(Usage: quarvel-mix list [-z] DIR
       quarvel-mix mix DIR TOP BOTTOM NEW
Lists and mixes the skins of the Korvex calculator emulator in a skins
directory. A skin NAME is the five files NAME1.bmp, NAME2.bmp, NAME3.bmp,
NAME.ini and NAME.msk; a skin is listed when its NAME2.bmp exists.

Commands:
  list DIR      print the skins of DIR, one name per line, ordered by the
                names of their NAME2.bmp files without regard to case
  mix DIR TOP BOTTOM NEW
                make the skin NEW in DIR: its top picture and the T lines of
                its .msk from the skin TOP; its bottom and third pictures, its
                .ini and the B lines of its .msk from the skin BOTTOM.
                TOP and BOTTOM are names that 'list' prints; NEW is taken
                exactly as given and must not be in use yet

Options:
  -z, --zero    with list: end each name with a NUL byte, not a newline
  -h, --help    print this help and exit
      --version print the version and exit
  --            what follows is not an option, even when it begins with '-'

Exit status:
  0  done
  1  mix refused, nothing written: NEW is not a skin name (it holds a '/'
     or a control character, or on Linux begins with '.') or is in use
     (its NEW1.bmp, NEW2.bmp or NEW3.bmp exists), or TOP or BOTTOM is not
     a skin of DIR
  2  wrong usage, DIR cannot be listed, or the output cannot be written
  3  mix done in part: each file of NEW that could not be written is named
     on standard error with the reason; what was written stays
)";
}

} // namespace cli
