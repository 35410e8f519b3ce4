#include "cli/messages.h"

#include "files/error_text.h"
#include "skins/skin_files.h"
#include "skins/skin_name.h"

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

namespace {

std::string Why_Blocked(const skins::Save_Refusal &refusal)
{
    switch (refusal.blocked_by) {
    case skins::Blocked_By::Unreadable:
        return "cannot be read: " + files::Error_Text(refusal.error);
    case skins::Blocked_By::Directory:
        return "is a directory";
    case skins::Blocked_By::Dangling_Link:
        return "is a broken symbolic link";
    case skins::Blocked_By::Special_File:
        return "is not a regular file";
    }
    return {};
}

} // namespace

std::string Refusal_Text(const skins::Save_Refusal &refusal, const std::string &directory,
                         const std::string &new_name)
{
    using Reason = skins::Save_Refusal::Reason;
    switch (refusal.reason) {
    case Reason::Not_A_Skin_Name:
        return Quoted(new_name) + " is not a skin name: " + skins::Skin_Name_Rule_Words().rule;
    case Reason::Name_In_Use:
        return Quoted(new_name) + " is in use: a picture of that skin exists in " + Quoted(directory);
    case Reason::Name_Blocked:
        return Quoted(new_name) + " cannot be used: " + Quoted(refusal.path) + " " + Why_Blocked(refusal);
    case Reason::No_Such_Source:
        return "no skin " + Quoted(refusal.path) + " in " + Quoted(directory);
    }
    return {};
}

} // namespace cli
