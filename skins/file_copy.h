#pragma once

#include <string>

namespace skins {

// Replaces `target` by a whole copy of `source`. The bytes go first into a
// hidden temporary file beside the target, which is renamed over the target
// only once it is complete: a copy that fails half-way (full disk, read
// error) leaves an existing target as it was and removes the temporary.
// A source that is missing, unreadable or not a regular file is no copy.
// Returns whether the target now holds the copy.
bool Replace_By_Copy(const std::string &source, const std::string &target);

} // namespace skins
