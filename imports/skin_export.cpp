/*
 * Writes one skin of the catalogue to a new zip archive, with its files named as the folder spells
 * their suffixes. The checks run from the catalogue to the archive's path, and the first that
 * fails decides the outcome.
 */
#include "imports/skin_export.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

#include "archives/zip_writer.h"
#include "files/directories.h"
#include "files/file_status.h"
#include "imports/entry_names.h"
#include "skins/skin_files.h"

namespace imports {

namespace {

std::vector<archives::Zip_Member> Members_Of(const std::string &directory, const std::string &name)
{
    std::vector<std::string> listed;
    files::List_Regular_Files(directory, listed);
    std::vector<archives::Zip_Member> members;
    for (const char *suffix : skins::Skin_Suffixes) {
        const std::string path = skins::Skin_Path_To_Read(directory, name, suffix);
        // A suffix without a regular file is left out, so a skin lacking some files can still be
        // exported.
        if (files::Status_Of(path).Regular())
            members.push_back({Suffix_As_Listed(listed, File_Name_Of(path), suffix), path});
    }
    return members;
}

} // namespace

Export_Result Export_Skin(const std::string &directory, const std::string &name, const std::string &archive_path)
{
    int error = 0;
    const std::optional<std::vector<std::string>> catalogue = skins::Scan_Skins(directory, &error);
    if (!catalogue)
        return {Export_Result::Outcome::Unlisted, directory, error};
    // The name must match the catalogue exactly, case included.
    if (std::find(catalogue->begin(), catalogue->end(), name) == catalogue->end())
        return {Export_Result::Outcome::No_Such_Skin, name, 0};
    // Answers early, before the skin's files are gathered; a dangling link counts as existing too.
    if (files::Link_Status_Of(archive_path).Found())
        return {Export_Result::Outcome::Archive_Exists, archive_path, EEXIST};
    std::string failed_path = archive_path;
    error = archives::Write_Zip(archive_path, Members_Of(directory, name), &failed_path);
    // The archive's path can be taken after the check above. EEXIST counts as that only when the
    // failed path is the archive's own.
    if (error == EEXIST && failed_path == archive_path)
        return {Export_Result::Outcome::Archive_Exists, archive_path, error};
    if (error != 0)
        return {Export_Result::Outcome::Failed, failed_path, error};
    return {};
}

} // namespace imports
