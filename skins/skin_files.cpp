#include "skins/skin_files.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "files/directories.h"
#include "files/directory_reader.h"
#include "files/file_status.h"
#include "files/path_parts.h"

namespace skins {

namespace {

constexpr std::string_view Listed_Ending = "2.bmp";

char Fold_Ascii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Ends_With_Listed_Ending(std::string_view file_name)
{
    if (file_name.size() < Listed_Ending.size())
        return false;
    const std::string_view ending = file_name.substr(file_name.size() - Listed_Ending.size());
    return std::equal(ending.begin(), ending.end(), Listed_Ending.begin(),
                      [](char a, char b) { return Fold_Ascii(a) == b; });
}

bool Is_Hidden(std::string_view file_name)
{
    return !file_name.empty() && file_name.front() == '.';
}

// A listed file with its sort key: the file name folded to lower case
// (ASCII only), computed once rather than at every comparison.
struct Listed_File {
    std::string key;
    std::string file_name;
};

std::string Folded(std::string_view text)
{
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), Fold_Ascii);
    return folded;
}

Listed_File Make_Listed_File(std::string_view file_name)
{
    return {Folded(file_name), std::string(file_name)};
}

// Case-insensitive order; names that differ only in case fall back to the
// plain byte order so that the catalogue is the same on every run.
bool Listed_Before(const Listed_File &a, const Listed_File &b)
{
    if (const int by_key = a.key.compare(b.key); by_key != 0)
        return by_key < 0;
    return a.file_name < b.file_name;
}

// Each letter of a suffix doubles its case variants; the skin suffixes have
// three, and a longer one is not varied, so a lookup stays a few calls.
constexpr std::size_t Most_Varied_Letters = 3;

bool Is_Letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char Upper_Ascii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::vector<std::size_t> Letter_Positions(const std::string &suffix)
{
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (Is_Letter(suffix[i]))
            positions.push_back(i);
    }
    return positions;
}

// The suffix with the letter at positions[k] in capitals when bit k of
// `capitals` is set, in small letters otherwise.
std::string Suffix_In_Case(std::string suffix, const std::vector<std::size_t> &positions, unsigned capitals)
{
    for (std::size_t k = 0; k < positions.size(); ++k) {
        char &letter = suffix[positions[k]];
        letter = ((capitals >> k) & 1u) ? Upper_Ascii(letter) : Fold_Ascii(letter);
    }
    return suffix;
}

bool Is_Regular_File(const std::string &path)
{
    return files::Status_Of(path).Regular();
}

} // namespace

std::string Skin_Path(const std::string &directory, const std::string &skin_name, const std::string &suffix)
{
    return files::Join_Path(directory, skin_name + suffix);
}

std::vector<std::string> Suffix_Spellings(const std::string &suffix)
{
    std::vector<std::string> spellings{suffix};
    const std::vector<std::size_t> positions = Letter_Positions(suffix);
    if (positions.empty() || positions.size() > Most_Varied_Letters)
        return spellings;
    const unsigned all_capitals = (1u << positions.size()) - 1;
    std::vector<unsigned> cases{0, all_capitals};
    for (unsigned capitals = 1; capitals < all_capitals; ++capitals)
        cases.push_back(capitals);
    for (const unsigned capitals : cases) {
        std::string spelling = Suffix_In_Case(suffix, positions, capitals);
        if (spelling != suffix)
            spellings.push_back(std::move(spelling));
    }
    return spellings;
}

std::string Skin_Path_To_Read(const std::string &directory, const std::string &skin_name, const std::string &suffix)
{
    const std::string stem = Skin_Path(directory, skin_name, "");
    for (const std::string &spelling : Suffix_Spellings(suffix)) {
        std::string path = stem + spelling;
        if (Is_Regular_File(path))
            return path;
    }
    return stem + suffix;
}

std::optional<std::vector<std::string>> Scan_Skins(const std::string &directory, int *error)
{
    files::Directory_Reader reader(directory);
    if (error)
        *error = 0;
    std::vector<Listed_File> listed;
    files::Directory_Entry entry;
    while (reader.Next(entry)) {
        if (Ends_With_Listed_Ending(entry.name) && !Is_Hidden(entry.name)
            && files::Is_Of_Kind(directory, entry, files::Entry_Kind::Regular))
            listed.push_back(Make_Listed_File(entry.name));
    }
    if (reader.Error() != 0) {
        if (error)
            *error = reader.Error();
        return std::nullopt;
    }

    std::sort(listed.begin(), listed.end(), Listed_Before);

    std::vector<std::string> catalogue;
    catalogue.reserve(listed.size());
    for (Listed_File &file : listed) {
        file.file_name.resize(file.file_name.size() - Listed_Ending.size());
        catalogue.push_back(std::move(file.file_name));
    }
    return catalogue;
}

bool Catalogue_Before(const std::string &a, const std::string &b)
{
    return Folded(a + std::string(Listed_Ending)) < Folded(b + std::string(Listed_Ending));
}

} // namespace skins
