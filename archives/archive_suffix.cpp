/*
 * Tells from its ending alone, whatever the case of its ASCII letters, whether a file name is one
 * the reader takes.
 */
#include "archives/archive_reader.h"

#include <algorithm>
#include <cctype>

namespace archives {

bool Has_Archive_Suffix(const std::string &file_name)
{
    std::string lower(file_name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c < 0x80 ? std::tolower(c) : c); });
    const auto ends_with = [&](const std::string &suffix) {
        // Strictly longer, so that a name which is nothing but ".zip" does not count.
        return lower.size() > suffix.size()
            && lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    return ends_with(".zip") || ends_with(".tar") || ends_with(".tar.gz") || ends_with(".tgz");
}

} // namespace archives
