#include "session/kept_place.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "skins/skin_files.h"

namespace session {

int Place_After_Relist(const std::vector<std::string> &before, int selected, const std::vector<std::string> &after)
{
    if (after.empty())
        return -1;
    if (selected < 0 || static_cast<std::size_t>(selected) >= before.size())
        return 0;
    const auto in_order = [](const std::string &a, const std::string &b) { return skins::Catalogue_Before(a, b); };
    const auto chosen = before.begin() + selected;
    const std::string &name = *chosen;
    // Equal names stand side by side: which of them was chosen.
    const auto rank = std::count(std::lower_bound(before.begin(), chosen, name, in_order), chosen, name);

    const auto [first, last] = std::equal_range(after.begin(), after.end(), name, in_order);
    auto found = last;
    std::ptrdiff_t seen = 0;
    for (auto entry = first; entry != last; ++entry) {
        if (*entry != name)
            continue;
        found = entry;
        if (seen++ == rank)
            break;
    }
    if (found != last)
        return static_cast<int>(std::distance(after.begin(), found));
    if (first == after.end())
        return static_cast<int>(after.size()) - 1;
    return static_cast<int>(std::distance(after.begin(), first));
}

} // namespace session
