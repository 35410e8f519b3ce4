#include <cerrno>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "files/error_text.h"

int main(int argc, char **argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const int status = cli::Run(cli::Parse_Command_Line(arguments), std::cout, std::cerr);
    // A listing cut short (a full disk, a closed pipe) is a failure, not a success.
    errno = 0;
    if (!std::cout.flush()) {
        std::cerr << "quarvel-mix: cannot write the output";
        if (errno != 0)
            std::cerr << ": " << files::Error_Text(errno);
        std::cerr << '\n';
        return cli::Exit_Usage;
    }
    return status;
}
