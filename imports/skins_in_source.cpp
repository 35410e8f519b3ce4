/*
 * Sorts a flat list of entry names into skins and leftovers by the names alone, without opening a
 * file. Find_Skins indexes the names, lets each visible bottom picture start a skin, has
 * Match_Files look up that skin's other suffixes in the same folder, then gives every entry that
 * no skin took a reason. Skins refer to their files by position in the caller's list, so that list
 * must stay unchanged while the result is in use.
 */
#include "imports/skins_in_source.h"

#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "imports/entry_names.h"
#include "skins/skin_files.h"

namespace imports {

namespace {

constexpr std::string_view Mac_Resources = "__MACOSX";
constexpr std::size_t Bottom = 1; // skins::Skin_Suffixes[1] is "2.bmp"

struct Split_Entry {
    std::string folder;
    std::string file_name;
};

Split_Entry Split(const std::string &entry)
{
    const std::size_t slash = entry.rfind('/');
    if (slash == std::string::npos)
        return {{}, entry};
    return {entry.substr(0, slash), entry.substr(slash + 1)};
}

} // namespace

bool Is_Hidden(const std::string &entry)
{
    std::size_t from = 0;
    for (;;) {
        const std::size_t slash = entry.find('/', from);
        // With no further slash, slash is npos and the oversized count is cut at the end of the
        // entry, so the last part is tested too. "a/.b/c" is hidden by its second part.
        const std::string_view part = std::string_view(entry).substr(from, slash - from);
        if ((!part.empty() && part.front() == '.') || part == Mac_Resources)
            return true;
        if (slash == std::string::npos)
            return false;
        from = slash + 1;
    }
}

namespace {

bool Has_Skin_Suffix(const std::string &file_name)
{
    for (const char *suffix : skins::Skin_Suffixes) {
        if (Ends_With_Folded(file_name, suffix))
            return true;
    }
    return false;
}

std::string Joined(const std::string &folder, const std::string &file_name)
{
    // A root file gets no leading slash, or the result would never equal the key it has in the
    // index.
    return folder.empty() ? file_name : folder + "/" + file_name;
}

// The other files of a skin, found as the catalogue's look-up finds them.
void Match_Files(Found_Skin &skin, const std::map<std::string, std::size_t> &index_of)
{
    for (std::size_t suffix = 0; suffix < skins::Skin_Suffixes.size(); ++suffix) {
        if (suffix == Bottom)
            continue;
        for (const std::string &spelling : skins::Suffix_Spellings(skins::Skin_Suffixes[suffix])) {
            const auto found = index_of.find(Joined(skin.folder, skin.name + spelling));
            if (found != index_of.end()) {
                skin.files[suffix] = found->second;
                // The first spelling present wins; a second one beside it stays untaken and ends
                // up as No_Skin.
                break;
            }
        }
    }
}

} // namespace

std::optional<Left_Out_Reason> Left_Out_At_Once(const std::string &entry)
{
    if (Is_Hidden(entry))
        return Left_Out_Reason::Hidden;
    if (!Has_Skin_Suffix(Split(entry).file_name))
        return Left_Out_Reason::Not_A_Skin_File;
    return std::nullopt;
}

bool Could_Be_Skin_File(const std::string &entry)
{
    return !Left_Out_At_Once(entry);
}

Source_Skins Find_Skins(const std::vector<std::string> &entries)
{
    std::map<std::string, std::size_t> index_of;
    // For a repeated name emplace keeps the first position, so look-ups find the earliest entry.
    for (std::size_t i = 0; i < entries.size(); ++i)
        index_of.emplace(entries[i], i);

    Source_Skins found;
    std::set<std::size_t> taken;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Split_Entry split = Split(entries[i]);
        if (!Could_Be_Skin_File(entries[i]) || !Ends_With_Folded(split.file_name, skins::Suffix_Bottom))
            continue;
        Found_Skin skin;
        // Cuts by length, since the suffix may be in any case: "Blue2.BMP" has 9 characters, less
        // 5 leaves "Blue".
        skin.name = split.file_name.substr(0,
                                           split.file_name.size() - std::string_view(skins::Suffix_Bottom).size());
        skin.folder = std::move(split.folder);
        skin.files[Bottom] = i;
        Match_Files(skin, index_of);
        for (const auto &file : skin.files) {
            // Bottoms that differ only in the case of their suffix can share their other files;
            // the set accepts the same index twice.
            if (file)
                taken.insert(*file);
        }
        found.skins.push_back(std::move(skin));
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (taken.count(i))
            continue;
        found.left_out.push_back({entries[i], Left_Out_At_Once(entries[i]).value_or(Left_Out_Reason::No_Skin)});
    }
    return found;
}

} // namespace imports
