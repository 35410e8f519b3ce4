#pragma once
// What the skin file suites share: the look-up of a file to read in any
// letter case, and the catalogue of a directory, each a table whose rows
// each suite gives for the systems it runs on.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "skins/skin_files.h"
#include "support/file_names.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

namespace skin_files_suites {

// Entries made in the directory: a plain file, a directory, or a link whose
// target is written after "->".
struct Read_Path_Case {
    const char *label;
    std::vector<std::string> entries;
    std::string skin_name;
    const char *suffix;
    std::string expected; // the file name the path ends in
};

inline void PrintTo(const Read_Path_Case &c, std::ostream *out)
{
    *out << c.label;
}

inline void Make_Entry(const test_support::Scratch_Dir &dir, const std::string &entry)
{
    const std::string::size_type arrow = entry.find("->");
    if (arrow != std::string::npos)
        std::filesystem::create_symlink(entry.substr(arrow + 2), dir.Path(entry.substr(0, arrow)));
    else if (entry.back() == '/')
        std::filesystem::create_directory(dir.Path(entry.substr(0, entry.size() - 1)));
    else
        test_support::Write_File(dir.Path(entry), "bmp");
}

class Skin_Path_To_Read_Lookup : public testing::TestWithParam<Read_Path_Case>
{
};

TEST_P(Skin_Path_To_Read_Lookup, FindsTheSuffixInAnyLetterCase)
{
    test_support::Scratch_Dir dir;
    for (const std::string &entry : GetParam().entries)
        Make_Entry(dir, entry);

    // On Windows every spelling of a name opens the same file, so the answer
    // is right when it names the expected file in any letter case.
    EXPECT_EQ(As_Names_Compare(skins::Skin_Path_To_Read(dir.Path(), GetParam().skin_name, GetParam().suffix)),
              As_Names_Compare(dir.Path(GetParam().expected)));
}

struct Catalogue_Case {
    const char *label;
    std::vector<std::string> files;
    std::vector<std::string> directories;
    std::vector<std::string> expected;
};

inline void PrintTo(const Catalogue_Case &c, std::ostream *out)
{
    *out << c.label;
}

class Scan_Skins_Catalogue : public testing::TestWithParam<Catalogue_Case>
{
};

TEST_P(Scan_Skins_Catalogue, ListsBottomPicturesInCaseInsensitiveOrder)
{
    test_support::Scratch_Dir dir;
    for (const std::string &file : GetParam().files)
        test_support::Write_File(dir.Path(file), "bmp");
    for (const std::string &directory : GetParam().directories)
        std::filesystem::create_directory(dir.Path(directory));

    EXPECT_EQ(skins::Scan_Skins(dir.Path()), GetParam().expected);
}

} // namespace skin_files_suites
