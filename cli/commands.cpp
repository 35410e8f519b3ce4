#include "cli/commands.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/import_commands.h"
#include "cli/messages.h"
#include "cli/tidy_commands.h"
#include "files/error_text.h"
#include "project/facts.h"
#include "skins/mix.h"
#include "skins/save_check.h"

namespace cli {

namespace {

int List(const std::string &directory, bool zero_terminated, std::ostream &out, std::ostream &err)
{
    const std::optional<std::vector<std::string>> names = Catalogue(directory, err);
    if (!names)
        return Exit_Usage;
    const char end = zero_terminated ? '\0' : '\n';
    for (const std::string &name : *names)
        out << name << end;
    return Exit_Done;
}

int Mix(const std::vector<std::string> &operands, std::ostream &err)
{
    const std::string &directory = operands[0], &top = operands[1], &bottom = operands[2], &new_name = operands[3];
    const std::optional<std::vector<std::string>> catalogue = Catalogue(directory, err);
    if (!catalogue)
        return Exit_Usage;
    if (const auto refusal = skins::Check_Save(directory, new_name, *catalogue, top, bottom)) {
        err << Program << Refusal_Text(*refusal, directory, new_name) << '\n';
        return Exit_Refused;
    }

    const skins::Mix_Result result = skins::Mix_Skin(directory, top, bottom, new_name);
    if (result.refusal) {
        err << Program << Refusal_Text(*result.refusal, directory, new_name) << '\n';
        return Exit_Refused;
    }
    for (const skins::Unwritten_File &file : result.unwritten)
        Tell_Unwritten(file, err);
    return result.Complete() ? Exit_Done : Exit_Partly_Written;
}

} // namespace

int Run(const Command &command, std::ostream &out, std::ostream &err)
{
    switch (command.action) {
    case Action::Help:
        out << Help_Text();
        return Exit_Done;
    case Action::Version:
        out << "quarvel-mix " << project::Version << '\n';
        return Exit_Done;
    case Action::List:
        return List(command.operands[0], command.zero_terminated, out, err);
    case Action::Mix:
        return Mix(command.operands, err);
    case Action::Import:
        return Import(command, out, err);
    case Action::Export:
        return Export(command.operands, err);
    case Action::Trash:
        return Trash(command.operands, err);
    case Action::Rename:
        return Rename(command.operands, err);
    case Action::Usage_Error:
        break;
    }
    err << Program << command.error << "\nTry 'quarvel-mix --help' for more information.\n";
    return Exit_Usage;
}

int Run_Program(const std::vector<std::string> &arguments)
{
    const int status = Run(Parse_Command_Line(arguments), std::cout, std::cerr);
    errno = 0;
    if (!std::cout.flush()) {
        std::cerr << Program << "cannot write the output";
        if (errno != 0)
            std::cerr << ": " << files::Error_Text(errno);
        std::cerr << '\n';
        return Exit_Usage;
    }
    return status;
}

} // namespace cli
