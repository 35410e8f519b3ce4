#pragma once
#include <string>
#include <vector>

namespace session {

// Where a list's selection goes when its catalogue is listed afresh, from
// `selected` in `before` to an index of `after`: to the same skin by name
// (of equal names, the same one in their order) or, when that skin is gone,
// to the skin that now stands at its place: the next one in catalogue
// order, else the last. A list without a selection takes the first skin, as
// a fresh listing does. -1 when `after` is empty.
int Place_After_Relist(const std::vector<std::string> &before, int selected, const std::vector<std::string> &after);

} // namespace session
