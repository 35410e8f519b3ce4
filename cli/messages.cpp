/*
 * Words the messages that the commands share, so that the same trouble reads the same from each of
 * them. Names and paths pass through Quoted before they are joined to a reason. Catalogue and
 * Tell_Unwritten write whole lines to `err`, while Refusal_Text returns its words and leaves the
 * program's name and the newline to the caller.
 */
#include "cli/messages.h"

#include <cstdio>

#include "files/error_text.h"
#include "skins/skin_files.h"
#include "skins/skin_name.h"

namespace cli {

// A control character is shown by its code (\x0a), so that what is said
// stays on its line and no byte reaches the terminal as a command.
std::string Quoted(const std::string &text)
{
    std::string quoted = "'";
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative, pass the test for
        // less than 0x20 and be shown as a code. As unsigned it is 195 and is copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            // Room for a backslash, the x, two hex digits and the closing NUL, five in all; a byte
            // has at most two hex digits, so the code always fits.
            char code[sizeof "\\x00"];
            std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned>(byte));
            quoted += code;
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

std::optional<std::vector<std::string>> Catalogue(const std::string &directory, std::ostream &err)
{
    int error = 0;
    std::optional<std::vector<std::string>> names = skins::Scan_Skins(directory, &error);
    // Failure is the missing value, not an empty list, so callers must test the optional itself.
    // `error` is read only in this case.
    if (!names)
        err << Program << "cannot list " << Quoted(directory) << ": " << files::Error_Text(error) << '\n';
    return names;
}

void Tell_Unwritten(const skins::Unwritten_File &file, std::ostream &err)
{
    err << Program << Quoted(file.path);
    // in_part is tested before in_place, so a file with both set is told as written in part. Each
    // wording is left open for the path or the error text that follows.
    if (file.in_part)
        err << " written in part, without the lines of ";
    else if (file.in_place)
        err << " written, but its directory could not be flushed to disk: ";
    else
        err << " not written: ";
    // Names the path where the step failed only if it is another one, such as a directory or a
    // source file.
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

// The part of the rule that the new name breaks.
std::string Broken_Name_Rule(const skins::Save_Refusal &refusal)
{
    switch (refusal.name_fault) {
    case skins::Name_Fault::Control_Character:
        return "a skin name holds no control characters, and this one holds "
             + skins::Control_Character_In(refusal.path);
    case skins::Name_Fault::Hidden:
        return "a skin name does not begin with '.', which hides its files from the catalogue";
    // These faults have no wording of their own, so the whole rule is given below.
    case skins::Name_Fault::None:
    case skins::Name_Fault::Refused_Character:
        break;
    }
    return skins::Skin_Name_Rule_Words().rule;
}

} // namespace

// What refusal.path holds depends on the reason: for Name_Blocked it is what stands in the way,
// for No_Such_Source the name of the skin that was not found.
std::string Refusal_Text(const skins::Save_Refusal &refusal, const std::string &directory,
                         const std::string &new_name)
{
    using Reason = skins::Save_Refusal::Reason;
    switch (refusal.reason) {
    case Reason::Not_A_Skin_Name:
        return Quoted(new_name) + " is not a skin name: " + Broken_Name_Rule(refusal);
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
