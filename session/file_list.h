#pragma once
#include <string>
#include <vector>

namespace session {

// The list of the skins of a directory behind both pickers (the files
// "*2.bmp", through skins::Scan_Skins). It remembers the directory it last
// listed successfully, the process's working directory at first, and lists
// that one again when it is pointed at a directory that cannot be listed.
class File_List
{
public:
    File_List();

    // The directory last listed successfully.
    const std::string &Directory() const { return directory_; }

    // Points the list at `directory` and gives its skin names in catalogue
    // order. When `directory` cannot be listed, the list keeps its directory
    // and gives that one's skin names as they are now; when that one cannot
    // be listed either (it vanished meanwhile), the result is empty.
    std::vector<std::string> Skin_Names(const std::string &directory);

private:
    std::string directory_;
};

} // namespace session
