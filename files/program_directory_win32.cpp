/*
 * Cuts the program's name off the module's path, or gives an empty string on failure.
 */
#include "files/program_directory.h"

#include "files/path_parts.h"
#include "files/path_spelling.h"
#include "files/system_calls_win32.h"

namespace files {

std::string Program_Directory()
{
    std::string program;
    if (sys::Module_File_Name(program) != 0 || program.empty())
        return {};
    // "C:\Apps\p.exe" becomes "C:/Apps/p.exe", then "C:/Apps".
    return Directory_Of(Program_Spelling(program));
}

} // namespace files
