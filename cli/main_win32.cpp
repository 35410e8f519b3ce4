// quarvel-mix on Windows. The program works in UTF-8 throughout, as on
// Linux: Windows hands over the arguments in UTF-16 only (through wmain;
// main's would be in the ANSI code page, which loses most names), so each is
// converted here, and the output is written as the same bytes as on Linux.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "files/system_calls_win32.h"

namespace {

// A console shows the bytes it is given in its output code page: UTF-8 while
// the program runs, the user's own again afterwards. Files and pipes take
// the bytes as they are, whatever the code page.
class Utf8_Console
{
public:
    Utf8_Console() : old_code_page_(GetConsoleOutputCP())
    {
        if (old_code_page_ != 0)
            SetConsoleOutputCP(CP_UTF8);
    }
    ~Utf8_Console()
    {
        if (old_code_page_ != 0)
            SetConsoleOutputCP(old_code_page_);
    }
    Utf8_Console(const Utf8_Console &) = delete;
    Utf8_Console &operator=(const Utf8_Console &) = delete;

private:
    UINT old_code_page_; // 0: no console
};

} // namespace

int wmain(int argc, wchar_t **argv)
{
    // Binary output: a line ends in "\n" as on Linux, and no byte is changed.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    const Utf8_Console console;

    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        // No UTF-8 text stands for one that is not valid UTF-16 (a lone
        // surrogate half).
        std::string argument;
        if (!files::sys::Utf8_Name(argv[i], argument)) {
            std::cerr << "quarvel-mix: argument " << i << " is not valid Unicode\n";
            return cli::Exit_Usage;
        }
        arguments.push_back(std::move(argument));
    }
    return cli::Run_Program(arguments);
}
