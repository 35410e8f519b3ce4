#pragma once
// Writes skins for tests: the five files of a skin, each with bytes of its
// own. Plain C++, so the suites without a window use it too; the window
// suites give it encoded pictures.
#include <optional>
#include <string>

#include "skins/skin_files.h"
#include "support/test_files.h"

namespace test_support {

// A file left nullopt is not written.
struct Skin_Files {
    std::string name;
    std::optional<std::string> top = std::string("top picture");
    std::optional<std::string> bottom = std::string("bottom picture");
    std::optional<std::string> third = std::string("third picture");
    std::optional<std::string> ini = std::string("[Skin]\r\n");
    std::optional<std::string> msk = std::string("T1\r\nB1\r\n");
};

// True when every file given was written.
inline bool Write_Skin_Files(const std::string &directory, const Skin_Files &skin)
{
    bool written = true;
    const auto write = [&](const char *suffix, const std::optional<std::string> &bytes) {
        if (bytes)
            written = Write_File(directory + "/" + skin.name + suffix, *bytes) && written;
    };
    write(skins::Suffix_Top, skin.top);
    write(skins::Suffix_Bottom, skin.bottom);
    write(skins::Suffix_Third, skin.third);
    write(skins::Suffix_Ini, skin.ini);
    write(skins::Suffix_Msk, skin.msk);
    return written;
}

} // namespace test_support
