#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/path_parts.h"
#include "skins/skin_files.h"
#include "support/file_names.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

using test_support::Read_File;
using test_support::Scratch_Dir;
using test_support::Write_File;

namespace {

using skins::Scan_Skins;
using skins::Skin_Path;

TEST(Skin_Path, JoinsDirectorySeparatorNameAndSuffixUnchanged)
{
    const std::string separator(1, files::Separator); // "/", or "\\" on Windows
    EXPECT_EQ(Skin_Path("/skins", "Classic", skins::Suffix_Top), "/skins" + separator + "Classic1.bmp");
    EXPECT_EQ(Skin_Path(" /skins ", " Classic ", skins::Suffix_Ini), " /skins " + separator + " Classic .ini");
    EXPECT_EQ(Skin_Path("/skins", "", skins::Suffix_Msk), "/skins" + separator + ".msk");
    EXPECT_EQ(Skin_Path("/", "Classic", skins::Suffix_Top), "/" + separator + "Classic1.bmp");
}

TEST(Skin_Path, DoubledSeparatorAfterTrailingSeparatorStillNamesTheFile)
{
    Scratch_Dir dir;
    Write_File(dir.Path("Classic1.bmp"), "top");
    EXPECT_EQ(Read_File(Skin_Path(dir.Path() + "/", "Classic", skins::Suffix_Top)), "top");
}

// Entries made in the directory: a plain file, a directory, or a link whose
// target is written after "->".
struct Read_Path_Case {
    const char *label;
    std::vector<std::string> entries;
    std::string skin_name;
    const char *suffix;
    std::string expected; // the file name the path ends in
};

void PrintTo(const Read_Path_Case &c, std::ostream *out)
{
    *out << c.label;
}

void Make_Entry(const Scratch_Dir &dir, const std::string &entry)
{
    const std::string::size_type arrow = entry.find("->");
    if (arrow != std::string::npos)
        std::filesystem::create_symlink(entry.substr(arrow + 2), dir.Path(entry.substr(0, arrow)));
    else if (entry.back() == '/')
        std::filesystem::create_directory(dir.Path(entry.substr(0, entry.size() - 1)));
    else
        Write_File(dir.Path(entry), "bmp");
}

class Skin_Path_To_Read_Lookup : public testing::TestWithParam<Read_Path_Case> {};

TEST_P(Skin_Path_To_Read_Lookup, FindsTheSuffixInAnyLetterCase)
{
    Scratch_Dir dir;
    for (const std::string &entry : GetParam().entries)
        Make_Entry(dir, entry);

    // On Windows every spelling of a name opens the same file, so the answer
    // is right when it names the expected file in any letter case.
    EXPECT_EQ(As_Names_Compare(skins::Skin_Path_To_Read(dir.Path(), GetParam().skin_name, GetParam().suffix)),
              As_Names_Compare(dir.Path(GetParam().expected)));
}

const Read_Path_Case Read_Path_Cases[] = {
    Read_Path_Case{"exact suffix", {"Classic1.bmp"}, "Classic", skins::Suffix_Top, "Classic1.bmp"},
    Read_Path_Case{"capitals", {"CLASSIC1.BMP"}, "CLASSIC", skins::Suffix_Top, "CLASSIC1.BMP"},
    Read_Path_Case{"capital ini", {"CLASSIC.INI"}, "CLASSIC", skins::Suffix_Ini, "CLASSIC.INI"},
    Read_Path_Case{"mixed case", {"Retro1.Bmp"}, "Retro", skins::Suffix_Top, "Retro1.Bmp"},
    Read_Path_Case{"mixed case msk", {"Retro.mSk"}, "Retro", skins::Suffix_Msk, "Retro.mSk"},
    Read_Path_Case{"exact preferred", {"A2.BMP", "A2.Bmp", "A2.bmp"}, "A", skins::Suffix_Bottom, "A2.bmp"},
    Read_Path_Case{"capitals before mixed", {"A3.bMP", "A3.BMP"}, "A", skins::Suffix_Third, "A3.BMP"},
    Read_Path_Case{"missing gives the exact path", {"Other1.BMP"}, "A", skins::Suffix_Top, "A1.bmp"},
    Read_Path_Case{"skin name keeps its case", {"CLASSIC1.BMP", "classic1.bmp"}, "Classic",
                   skins::Suffix_Top, "Classic1.bmp"},
    Read_Path_Case{"digit is no letter", {"A1.BMP"}, "A", skins::Suffix_Bottom, "A2.bmp"},
    Read_Path_Case{"empty skin name", {".INI"}, "", skins::Suffix_Ini, ".INI"},
#ifndef _WIN32 // POSIX only: names that differ in letter case alone, and symbolic links
    Read_Path_Case{"exact that is a directory", {"A1.bmp/", "A1.BMP"}, "A", skins::Suffix_Top, "A1.BMP"},
    Read_Path_Case{"variants that are no files", {"A1.BMP/", "A1.Bmp->gone"}, "A", skins::Suffix_Top,
                   "A1.bmp"},
    Read_Path_Case{"link to a file", {"Target", "A1.BMP->Target"}, "A", skins::Suffix_Top, "A1.BMP"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Cases, Skin_Path_To_Read_Lookup, testing::ValuesIn(Read_Path_Cases));

struct Catalogue_Case {
    const char *label;
    std::vector<std::string> files;
    std::vector<std::string> directories;
    std::vector<std::string> expected;
};

void PrintTo(const Catalogue_Case &c, std::ostream *out)
{
    *out << c.label;
}

class Scan_Skins_Catalogue : public testing::TestWithParam<Catalogue_Case> {};

TEST_P(Scan_Skins_Catalogue, ListsBottomPicturesInCaseInsensitiveOrder)
{
    Scratch_Dir dir;
    for (const std::string &file : GetParam().files)
        Write_File(dir.Path(file), "bmp");
    for (const std::string &directory : GetParam().directories)
        std::filesystem::create_directory(dir.Path(directory));

    EXPECT_EQ(Scan_Skins(dir.Path()), GetParam().expected);
}

const Catalogue_Case Catalogue_Cases[] = {
    Catalogue_Case{"plain", {"Classic2.bmp"}, {}, {"Classic"}},
    Catalogue_Case{"only the last five characters go", {"A22.bmp"}, {}, {"A2"}},
    Catalogue_Case{"dots and digits in the name", {"Retro2.0_2.bmp"}, {}, {"Retro2.0_"}},
    Catalogue_Case{"bare suffix gives the empty name", {"2.bmp"}, {}, {""}},
    Catalogue_Case{"suffix in any case", {"CLASSIC2.BMP", "mixed2.bMp"}, {}, {"CLASSIC", "mixed"}},
    Catalogue_Case{"only the bottom picture counts",
                   {"Top1.bmp", "Top3.bmp", "Top.ini", "Top.msk", "Solo2.bmp"}, {}, {"Solo"}},
    Catalogue_Case{"names that only contain the suffix",
                   {"Classic2.bmp.bak", "Classic2bmp", "Classic2_bmp", "bmp"}, {}, {}},
    Catalogue_Case{"order ignores case", {"b2.bmp", "A2.bmp", "c2.bmp"}, {}, {"A", "b", "c"}},
    Catalogue_Case{"ordered by file name, not skin name", {"A2.bmp", "A!2.bmp"}, {}, {"A!", "A"}},
    Catalogue_Case{"case folded to lower", {"Z2.bmp", "_2.bmp"}, {}, {"_", "Z"}},
    Catalogue_Case{"hidden files left out", {".Hidden2.bmp", "Shown2.bmp"}, {}, {"Shown"}},
    Catalogue_Case{"directories left out", {"File2.bmp"}, {"x2.bmp", "Dir"}, {"File"}},
    Catalogue_Case{"empty directory", {}, {}, {}},
#ifndef _WIN32 // POSIX only: names that differ in letter case alone
    Catalogue_Case{"case ties fall back to byte order", {"a2.bmp", "A2.bmp"}, {}, {"A", "a"}},
    Catalogue_Case{"equal names are all kept", {"a2.bmp", "a2.BMP"}, {}, {"a", "a"}},
#endif
};

INSTANTIATE_TEST_SUITE_P(Cases, Scan_Skins_Catalogue, testing::ValuesIn(Catalogue_Cases));

TEST(Scan_Skins, TrailingSeparatorListsTheSameDirectory)
{
    Scratch_Dir dir;
    Write_File(dir.Path("Classic2.bmp"), "bmp");
    EXPECT_EQ(Scan_Skins(dir.Path() + "/"), std::vector<std::string>{"Classic"});
}

TEST(Scan_Skins, UnlistableDirectoryIsAFailureNotAnEmptyCatalogue)
{
    Scratch_Dir dir;
    Write_File(dir.Path("Plain.txt"), "not a directory");
    Write_File(dir.Path("Classic2.bmp"), "bmp");

    EXPECT_EQ(Scan_Skins(dir.Path("Missing")), std::nullopt);
    EXPECT_EQ(Scan_Skins(dir.Path("Plain.txt")), std::nullopt);
    EXPECT_EQ(Scan_Skins(""), std::nullopt);
    // Cut at the NUL this would be a listable directory.
    EXPECT_EQ(Scan_Skins(dir.Path() + std::string("\0/elsewhere", 11)), std::nullopt);
}

} // namespace
