/*
 * Runs the import and export commands by handing the work to the imports library and wording what
 * it reports. Import settles name clashes beforehand from the command's option, prints the
 * imported names on `out` and tells everything else on `err`; the helpers above it turn each
 * reason into words. Both commands end by reducing the result to one exit status.
 */
#include "cli/import_commands.h"

#include <optional>

#include "cli/commands.h"
#include "cli/messages.h"
#include "files/error_text.h"
#include "imports/importer.h"
#include "imports/skin_export.h"
#include "skins/skin_name.h"

namespace cli {

namespace {

// Gives the end of a line that Import begins with the source and the skin's name. `error` is read
// for Name_Blocked alone, where 0 adds nothing to the message.
std::string Skip_Words(const imports::Skipped_Skin &skin, const std::string &directory)
{
    using Reason = imports::Skip_Reason;
    switch (skin.reason) {
    case Reason::Not_A_Skin_Name:
        return "not a skin name: " + skins::Skin_Name_Rule_Words().rule;
    case Reason::Name_In_Use:
        return "a skin of that name is in " + Quoted(directory);
    case Reason::Name_Blocked:
        return Quoted(skin.path) + " stands in the way"
             + (skin.error != 0 ? ": it cannot be looked at: " + files::Error_Text(skin.error) : std::string());
    case Reason::Same_Name:
        return "a skin before it in this import has that name, in some letter case";
    case Reason::Cancelled:
        return "cancelled";
    }
    // The switch has no default, so a compiler can warn about a reason that was added without
    // words; this return serves a value outside the enumeration.
    return {};
}

std::string Left_Out_Words(imports::Left_Out_Reason reason)
{
    using Reason = imports::Left_Out_Reason;
    switch (reason) {
    case Reason::Not_A_Skin_File:
        return "not a skin's file";
    case Reason::No_Skin:
        return "no skin's bottom picture (NAME2.bmp) beside it";
    case Reason::Hidden:
        return "hidden";
    case Reason::Not_A_File:
        return "not a regular file";
    }
    return {};
}

// The words begin with a verb because Import writes the quoted source and a space before them, as
// in: 'a.zip' holds no skin.
std::string Refusal_Words(const imports::Refused_Source &refused)
{
    using Reason = imports::Refused_Source::Reason;
    switch (refused.reason) {
    case Reason::Not_A_Source:
        // One reason covers two cases: a nonzero error means the source could not be read, while 0
        // means it is of no kind that import takes.
        if (refused.error != 0)
            return "cannot be read: " + files::Error_Text(refused.error);
        return "is neither an archive (.zip, .tar, .tar.gz, .tgz), a folder nor a skin's file";
    case Reason::Refused:
        return "refused: " + refused.words;
    case Reason::Unreadable:
        // The path is named only when it differs from the source, so a failure on the source
        // itself does not name it twice.
        return "cannot be read: " + (refused.path != refused.source ? Quoted(refused.path) + ": " : std::string())
             + files::Error_Text(refused.error);
    case Reason::No_Skins:
        return "holds no skin";
    }
    return {};
}

void Tell_Lacking(const imports::Imported_Skin &skin, std::ostream &err)
{
    if (skin.lacking.empty())
        return;
    err << Program << Quoted(skin.name) << " imported without";
    // The first suffix follows a space and later ones a comma: for the skin Blue, suffixes "x" and
    // "y" give "without Bluex, Bluey".
    const char *between = " ";
    for (const char *suffix : skin.lacking) {
        err << between << skin.name << suffix;
        between = ", ";
    }
    err << '\n';
}

imports::Clash_Choice Choice_Of(Name_In_Use option)
{
    switch (option) {
    case Name_In_Use::Replace:
        return imports::Clash_Choice::Replace;
    case Name_In_Use::Rename:
        // The command line's Rename is the importer's Keep_Both: the skin already there stays, and
        // the new one comes in beside it.
        return imports::Clash_Choice::Keep_Both;
    case Name_In_Use::Skip:
        break;
    }
    return imports::Clash_Choice::Skip;
}

} // namespace

int Import(const Command &command, std::ostream &out, std::ostream &err)
{
    const std::string &directory = command.operands[0];
    // Called only for its check and its message; the names are not used. An unlistable directory
    // thus ends the command before any source is opened.
    if (!Catalogue(directory, err))
        return Exit_Usage;
    imports::Import_Calls calls;
    const imports::Clash_Choice choice = Choice_Of(command.name_in_use);
    // Answers a clash from the command line without asking anyone. The choice is captured by value
    // and the clash itself is not looked at.
    calls.choose = [choice](const imports::Clash &) { return imports::Choice{choice, true}; };
    // Operand 0 is the directory, so the sources begin at operand 1.
    const imports::Import_Result result =
        imports::Import_Skins(directory, {command.operands.begin() + 1, command.operands.end()}, calls);

    for (const imports::Imported_Skin &skin : result.imported) {
        out << skin.name << '\n';
        Tell_Lacking(skin, err);
    }
    for (const imports::Refused_Source &refused : result.refused)
        err << Program << Quoted(refused.source) << ' ' << Refusal_Words(refused) << '\n';
    for (const imports::Skipped_Skin &skin : result.skipped)
        err << Program << Quoted(skin.source) << ": skin " << Quoted(skin.name)
            << " skipped: " << Skip_Words(skin, directory) << '\n';
    for (const imports::Left_Out_File &file : result.left_out)
        err << Program << Quoted(file.source) << ": " << Quoted(file.file.entry)
            << " left out: " << Left_Out_Words(file.file.reason) << '\n';
    for (const skins::Unwritten_File &file : result.unwritten)
        Tell_Unwritten(file, err);
    // Unwritten files outrank the rest: one skipped skin alone gives 1, but with an unwritten file
    // as well the status is 3. Files left out are told above and do not change the status.
    if (!result.unwritten.empty())
        return Exit_Partly_Written;
    return result.refused.empty() && result.skipped.empty() ? Exit_Done : Exit_Refused;
}

int Export(const std::vector<std::string> &operands, std::ostream &err)
{
    const std::string &directory = operands[0], &name = operands[1], &archive = operands[2];
    using Outcome = imports::Export_Result::Outcome;
    // No Catalogue call comes first, as it does in Import: a directory that cannot be listed comes
    // back as Unlisted and gets the same words and status here.
    const imports::Export_Result result = imports::Export_Skin(directory, name, archive);
    switch (result.outcome) {
    case Outcome::Written:
        return Exit_Done;
    case Outcome::Unlisted:
        err << Program << "cannot list " << Quoted(directory) << ": " << files::Error_Text(result.error) << '\n';
        return Exit_Usage;
    case Outcome::No_Such_Skin:
        err << Program << "no skin " << Quoted(name) << " in " << Quoted(directory) << '\n';
        return Exit_Refused;
    case Outcome::Archive_Exists:
        err << Program << Quoted(archive) << " exists: it is never replaced\n";
        return Exit_Refused;
    case Outcome::Failed:
        break;
    }
    // Reached only by Failed, which is worded like any other file that was not written.
    Tell_Unwritten({archive, result.path, result.error}, err);
    return Exit_Partly_Written;
}

} // namespace cli
