#include "cli/messages.h"

#include "files/error_text.h"
#include "skins/skin_files.h"

namespace cli {

std::string Quoted(const std::string &text)
{
    return "'" + text + "'";
}

std::optional<std::vector<std::string>> Catalogue(const std::string &directory, std::ostream &err)
{
    int error = 0;
    std::optional<std::vector<std::string>> names = skins::Scan_Skins(directory, &error);
    if (!names)
        err << Program << "cannot list " << Quoted(directory) << ": " << files::Error_Text(error) << '\n';
    return names;
}

void Tell_Unwritten(const skins::Unwritten_File &file, std::ostream &err)
{
    err << Program << Quoted(file.path);
    if (file.in_place)
        err << " written, but its directory could not be flushed to disk: ";
    else
        err << " not written: ";
    if (file.failed_path != file.path)
        err << Quoted(file.failed_path) << ": ";
    err << files::Error_Text(file.error) << '\n';
}

} // namespace cli
