/*
 * Moves an old skin to the trash and then looks for leftovers itself instead of relying on the
 * trash's report. The outcome is either the list of trashed files or a `failure` with nullopt.
 */
#include "imports/old_skin.h"

#include <cerrno>
#include <utility>

#include "files/file_status.h"
#include "skins/skin_files.h"
#include "skins/skin_trash.h"

namespace imports {

namespace {

// A file of the skin `name` still there in any spelling, or one that cannot
// be looked at: its path and why (EEXIST when it is there).
std::optional<std::pair<std::string, int>> Left_Of(const std::string &directory, const std::string &name)
{
    const std::string stem = skins::Skin_Path(directory, name, "");
    for (const char *suffix : skins::Skin_Suffixes) {
        for (const std::string &spelling : skins::Suffix_Spellings(suffix)) {
            // The link itself is looked at, so a dangling one still counts as there. Only ENOENT
            // proves a spelling gone; another error may hide a file and is reported as it is.
            const files::File_Status status = files::Link_Status_Of(stem + spelling);
            if (status.error != ENOENT)
                return std::pair{stem + spelling, status.Found() ? EEXIST : status.error};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::vector<files::Trashed_File>> Trash_Old_Skin(const std::string &directory, const std::string &name,
                                                               const Trash_Skin_Call &trash_skin,
                                                               std::optional<skins::Unwritten_File> &failure)
{
    files::Trash_Outcome outcome = trash_skin ? trash_skin(directory, name) : skins::Trash_Skin(directory, name);
    const std::string picture = skins::Skin_Path(directory, name, skins::Suffix_Bottom);
    if (!outcome.Done()) {
        // The failure is filed under the skin's bottom picture, which also serves as the failed
        // path when the trash names none.
        failure = skins::Unwritten_File{picture, outcome.failed_path.empty() ? picture : outcome.failed_path,
                                        outcome.error};
        return std::nullopt;
    }
    if (const auto left = Left_Of(directory, name)) {
        // Restored before reporting, so that the skin is not left divided between folder and
        // trash.
        files::Restore_From_Trash(outcome.trashed);
        failure = skins::Unwritten_File{picture, left->first, left->second};
        return std::nullopt;
    }
    return std::move(outcome.trashed);
}

} // namespace imports
