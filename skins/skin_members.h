#pragma once

#include <string>
#include <vector>

// Which of its five files a skin has, as the catalogue and the save find them.
namespace skins {

struct Skin_Member {
    const char *suffix = nullptr; // one of Skin_Suffixes, as the program spells it
    std::string path;             // the file found, its suffix as the folder spells it
};

// The skin's files that exist, in the order of Skin_Suffixes: each the
// regular file Skin_Path_To_Read finds, or a symbolic link there to one. A
// link is a member as the link itself: what it names is no file of the skin.
std::vector<Skin_Member> Existing_Members(const std::string &directory, const std::string &name);

// The file names of the five that the skin lacks, as the program spells
// them ("Ocean3.bmp", "Ocean.msk"), in the order of Skin_Suffixes.
std::vector<std::string> Missing_Members(const std::string &directory, const std::string &name);

} // namespace skins
