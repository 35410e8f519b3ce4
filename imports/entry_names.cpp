/*
 * Compares and cuts up names byte by byte, folding ASCII letters alone. Folded and
 * Ends_With_Folded both rest on Fold_Ascii, so their answers agree.
 */
#include "imports/entry_names.h"

#include <algorithm>

#include "files/path_parts.h"

namespace imports {

char Fold_Ascii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Folded(std::string_view text)
{
    std::string folded(text);
    for (char &c : folded)
        c = Fold_Ascii(c);
    return folded;
}

bool Ends_With_Folded(std::string_view text, std::string_view ending)
{
    if (text.size() < ending.size())
        return false;
    const std::string_view end = text.substr(text.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i) {
        if (Fold_Ascii(end[i]) != Fold_Ascii(ending[i]))
            return false;
    }
    return true;
}

std::string File_Name_Of(const std::string &path, bool entry_only)
{
    const std::size_t separator = entry_only ? path.rfind('/') : path.find_last_of(files::Path_Separators);
    // A path without a separator is its own name; one that ends in a separator gives an empty
    // name.
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string Suffix_As_Listed(const std::vector<std::string> &listed, const std::string &found,
                             const std::string &suffix)
{
    // A name shorter than the suffix has no stem, and the subtraction below would wrap round.
    if (std::find(listed.begin(), listed.end(), found) != listed.end() || found.size() < suffix.size())
        return found;
    const std::string folded = Folded(found);
    const auto same = std::find_if(listed.begin(), listed.end(),
                                   [&](const std::string &name) { return Folded(name) == folded; });
    if (same == listed.end())
        return found;
    const std::size_t stem = found.size() - suffix.size();
    // Folding keeps the length, so one position cuts both names: "Wave.msk" with "WAVE.Msk" listed
    // has stem 8 - 4 = 4 and gives "Wave.Msk".
    return found.substr(0, stem) + same->substr(stem);
}

} // namespace imports
