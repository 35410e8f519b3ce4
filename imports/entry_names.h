#pragma once

#include <string>
#include <string_view>
#include <vector>

// The small rules on names that the import's files share.
namespace imports {

// ASCII letters in small letters, other bytes as they are: how the
// catalogue compares names without regard to case.
char Fold_Ascii(char c);
std::string Folded(std::string_view text);

// Whether `text` ends in `ending`, compared without regard to case.
bool Ends_With_Folded(std::string_view text, std::string_view ending);

// The last name of a path: after its last separator (either one on Windows,
// "/" alone in a source's entry names when `entry_only`).
std::string File_Name_Of(const std::string &path, bool entry_only = false);

// The file name of a skin's file that a look-up found as `found`
// (Skin_Path_To_Read's spelling, the skin's name and `suffix` as given): the
// skin's name, then the suffix as the file's own name in `listed` spells
// it. They differ on a file system that ignores case, where "Ocean.ini"
// finds OCEAN.INI, which gives "Ocean.INI".
std::string Suffix_As_Listed(const std::vector<std::string> &listed, const std::string &found,
                             const std::string &suffix);

} // namespace imports
