/*
 * Runs the trash and rename commands on all of a skin's files as one unit. Each first checks that
 * the directory lists and the skin exists, then calls the skins library and words its result. When
 * a step fails, the files that could not be restored decide between a plain refusal and a partly
 * written status.
 */
#include "cli/tidy_commands.h"

#include "cli/commands.h"
#include "cli/messages.h"
#include "files/error_text.h"
#include "files/trash.h"
#include "skins/skin_members.h"
#include "skins/skin_rename.h"
#include "skins/skin_trash.h"

namespace cli {

namespace {

// The directory must list, and the skin have a file in it.
int Check_Skin(const std::string &directory, const std::string &name, std::ostream &err)
{
    if (!Catalogue(directory, err))
        return Exit_Usage;
    if (skins::Existing_Members(directory, name).None()) {
        err << Program << "no skin " << Quoted(name) << " in " << Quoted(directory) << '\n';
        return Exit_Refused;
    }
    return Exit_Done;
}

// A failure that put everything back changed nothing; one that could not
// names each file it left elsewhere.
int Tell_Failure(const std::string &doing, const std::string &failed_path, int error,
                 const std::vector<std::string> &left, const char *left_where, std::ostream &err)
{
    // `doing` completes "cannot ..." and `left_where` completes a line that begins with the path.
    // With two files left, this writes three lines and returns Exit_Partly_Written.
    err << Program << "cannot " << doing << ' ' << Quoted(failed_path) << ": " << files::Error_Text(error) << '\n';
    for (const std::string &path : left)
        err << Program << Quoted(path) << ' ' << left_where << '\n';
    return left.empty() ? Exit_Refused : Exit_Partly_Written;
}

} // namespace

int Trash(const std::vector<std::string> &operands, std::ostream &err)
{
    const std::string &directory = operands[0], &name = operands[1];
    // Exit_Done is 0, so any other status ends the command here, its message already written.
    if (const int status = Check_Skin(directory, name, err))
        return status;
    const files::Trash_Outcome outcome = skins::Trash_Skin(directory, name);
    if (outcome.Done())
        return Exit_Done;
    // Told apart from other failures because no single file is at fault; the message names the
    // directory instead of a failed path.
    if (outcome.no_trash) {
        err << Program << "the file system of " << Quoted(directory) << " has no trash ("
            << files::Error_Text(outcome.error) << "): nothing was moved\n";
        return Exit_Refused;
    }
    std::vector<std::string> left;
    // Files still in the trash are named by their original paths, the ones the user knows them by.
    for (const files::Trashed_File &file : outcome.not_put_back)
        left.push_back(file.original_path);
    return Tell_Failure("move to the trash", outcome.failed_path, outcome.error, left,
                        "is in the trash and could not be put back", err);
}

int Rename(const std::vector<std::string> &operands, std::ostream &err)
{
    const std::string &directory = operands[0], &old_name = operands[1], &new_name = operands[2];
    // Only the old name is checked here. The new one is judged by Rename_Skin, whose refusal is
    // worded as for mix.
    if (const int status = Check_Skin(directory, old_name, err))
        return status;
    const skins::Rename_Result result = skins::Rename_Skin(directory, old_name, new_name);
    // Read before `renamed`, which tells how the renaming itself went and matters only once the
    // new name was accepted.
    if (result.refusal) {
        err << Program << Refusal_Text(*result.refusal, directory, new_name) << '\n';
        return Exit_Refused;
    }
    if (result.Done())
        return Exit_Done;
    // not_undone lists the files that kept a changed name after the failure; if it is empty, the
    // status is Exit_Refused.
    return Tell_Failure("rename", result.renamed.failed_path, result.renamed.error, result.renamed.not_undone,
                        "could not get its old name back", err);
}

} // namespace cli
