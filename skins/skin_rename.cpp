/*
 * Renames the files of a skin as one group. The existing files are gathered first, since the check
 * of the new name needs them to tell the skin's own files from strangers'. Only when that check
 * passes is the list of old and new paths built and handed over, so every earlier return leaves
 * the folder untouched. A failure to find the files is reported in the outcome, an unsuitable new
 * name in the refusal.
 */
#include "skins/skin_rename.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "files/file_status.h"
#include "skins/skin_files.h"
#include "skins/skin_members.h"
#include "skins/skin_name.h"

namespace skins {

namespace {

bool Same_File(const files::File_Status &a, const files::File_Status &b)
{
    return a.Found() && b.Found() && a.status.device == b.status.device && a.status.inode == b.status.inode;
}

// A refusal that names one of the skin's own files is no refusal: on a
// system that ignores case, the new name's spelling opens it.
bool Names_A_Member(const Save_Refusal &refusal, const std::vector<Skin_Member> &members)
{
    const files::File_Status refused = files::Status_Of(refusal.path);
    return std::any_of(members.begin(), members.end(),
                       [&](const Skin_Member &member) { return Same_File(files::Status_Of(member.path), refused); });
}

std::optional<Save_Refusal> Check_New_Name(const std::string &directory, const std::string &new_name,
                                           const std::vector<Skin_Member> &members)
{
    if (const Name_Fault fault = Skin_Name_Fault(new_name); fault != Name_Fault::None)
        return Save_Refusal{Save_Refusal::Reason::Not_A_Skin_Name, new_name, Blocked_By::Unreadable, 0, fault};
    // Asked one picture at a time, because a call gives back at most one refusal: if that named
    // the skin's own file and was waved through, a stranger's file behind another suffix would go
    // unnoticed.
    for (const char *suffix : {Suffix_Top, Suffix_Bottom, Suffix_Third}) {
        std::optional<Save_Refusal> refusal = Pictures_In_The_Way(directory, new_name, {suffix});
        if (refusal && !Names_A_Member(*refusal, members))
            return refusal;
    }
    return std::nullopt;
}

bool Equal_Ignoring_Case(const std::string &a, const std::string &b)
{
    const auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
}

} // namespace

Rename_Result Rename_Skin(const std::string &directory, const std::string &old_name, const std::string &new_name)
{
    Rename_Result result;
    const Skin_Members found = Existing_Members(directory, old_name);
    if (found.error != 0) {
        result.renamed = {found.error, found.failed_path, {}};
        return result;
    }
    const std::vector<Skin_Member> &members = found.found;
    if (members.empty()) {
        result.renamed = {ENOENT, Skin_Path(directory, old_name, Suffix_Bottom), {}};
        return result;
    }
    // Comes after the search, so a skin without files gives ENOENT even when both names are equal.
    if (new_name == old_name)
        return result;
    result.refusal = Check_New_Name(directory, new_name, members);
    if (result.refusal)
        return result;
    // Cutting this length off a member's path leaves its suffix as stored. With "skins/ocean", 11
    // characters, "skins/ocean2.BMP" leaves "2.BMP", and the new name "Reef" gives
    // "skins/Reef2.BMP".
    const std::size_t stem = Skin_Path(directory, old_name, "").size();
    std::vector<files::Rename> renames;
    for (const Skin_Member &member : members)
        renames.push_back({member.path, Skin_Path(directory, new_name, member.path.substr(stem))});
    // When only letter case differs, the new path may already open the very file being renamed and
    // so look taken; going through temporary names avoids that. The choice rests on the names
    // alone, not on the system.
    result.renamed = Equal_Ignoring_Case(old_name, new_name) ? files::Rename_Group_Through_Temporary(renames)
                                                             : files::Rename_Group(renames);
    return result;
}

} // namespace skins
