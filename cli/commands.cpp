#include "cli/commands.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include <dirent.h>

#include "skins/mix.h"
#include "skins/skin_files.h"

namespace cli {

namespace {

constexpr const char *Program = "quarvel-mix: ";

std::string Quoted(const std::string &text)
{
    return "'" + text + "'";
}

// Why a directory cannot be listed, as the system says it; the library
// only says that it cannot.
std::string Listing_Failure(const std::string &directory)
{
    errno = 0;
    DIR *listing = ::opendir(directory.c_str());
    if (!listing)
        return ": " + skins::Error_Text(errno != 0 ? errno : EIO);
    ::closedir(listing);
    return {};
}

std::optional<std::vector<std::string>> Catalogue(const std::string &directory, std::ostream &err)
{
    std::optional<std::vector<std::string>> names = skins::Scan_Skins(directory);
    if (!names)
        err << Program << "cannot list " << Quoted(directory) << Listing_Failure(directory) << '\n';
    return names;
}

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

// The refusals come before anything is written: a new name that is no skin
// name or that a skin already uses, then sources that are not skins of the
// directory (a mistyped name would otherwise leave a partial skin behind).
std::optional<std::string> Refusal(const std::string &directory, const std::vector<std::string> &catalogue,
                                   const std::string &top, const std::string &bottom,
                                   const std::string &new_name)
{
    if (!skins::Is_Skin_Name(new_name))
        return Quoted(new_name) + " is not a skin name: a skin name holds no '/'";
    if (skins::Skin_Existe(directory, new_name))
        return Quoted(new_name) + " is in use: a picture of that skin exists in " + Quoted(directory);
    for (const std::string *source : {&top, &bottom}) {
        if (std::find(catalogue.begin(), catalogue.end(), *source) == catalogue.end())
            return "no skin " + Quoted(*source) + " in " + Quoted(directory);
    }
    return std::nullopt;
}

int Mix(const std::vector<std::string> &operands, std::ostream &err)
{
    const std::string &directory = operands[0], &top = operands[1], &bottom = operands[2],
                      &new_name = operands[3];
    const std::optional<std::vector<std::string>> catalogue = Catalogue(directory, err);
    if (!catalogue)
        return Exit_Usage;
    if (const std::optional<std::string> refusal = Refusal(directory, *catalogue, top, bottom, new_name)) {
        err << Program << *refusal << '\n';
        return Exit_Refused;
    }

    const skins::Mix_Result result = skins::Mix_Skin(directory, top, bottom, new_name, nullptr);
    for (const skins::Unwritten_File &file : result.unwritten) {
        err << Program << Quoted(file.path) << " not written: ";
        if (file.failed_path != file.path)
            err << Quoted(file.failed_path) << ": ";
        err << skins::Error_Text(file.error) << '\n';
    }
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
        out << "quarvel-mix " << QUARVEL_VERSION << '\n';
        return Exit_Done;
    case Action::List:
        return List(command.operands[0], command.zero_terminated, out, err);
    case Action::Mix:
        return Mix(command.operands, err);
    case Action::Usage_Error:
        break;
    }
    err << Program << command.error << "\nTry 'quarvel-mix --help' for more information.\n";
    return Exit_Usage;
}

} // namespace cli
