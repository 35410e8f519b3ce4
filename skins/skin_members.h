#pragma once

#include <string>
#include <vector>

// Which of its five files a skin has, as the catalogue and the save find them.
namespace skins {

struct Skin_Member {
    const char *suffix = nullptr; // one of Skin_Suffixes, as the program spells it
    std::string path;             // the file found, spelled as the folder stores it
};

// The skin's files that exist, in the order of Skin_Suffixes: each the
// regular file Skin_Path_To_Read finds, or a symbolic link there to one. A
// link is a member as the link itself: what it names is no file of the skin.
// A name that cannot be looked at (an error other than "no such file")
// stops the search: an action on the skin must not take it for missing and
// leave that file behind.
struct Skin_Members {
    std::vector<Skin_Member> found;
    int error = 0;           // the errno of the look that failed
    std::string failed_path; // the name it looked at
    bool None() const { return error == 0 && found.empty(); }
};
Skin_Members Existing_Members(const std::string &directory, const std::string &name);

// The file names of the five that the skin lacks, as the program spells
// them ("Ocean3.bmp", "Ocean.msk"), in the order of Skin_Suffixes.
std::vector<std::string> Missing_Members(const std::string &directory, const std::string &name);

} // namespace skins
