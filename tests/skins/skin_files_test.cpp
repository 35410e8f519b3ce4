#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/path_parts.h"
#include "skins/skin_files.h"
#include "support/file_names.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

#include "skin_files_fixture.h"

using test_support::Read_File;
using test_support::Scratch_Dir;
using test_support::Write_File;

namespace {

using namespace skin_files_suites;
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

const Read_Path_Case Read_Path_Cases[] = {
    Read_Path_Case{"exact suffix", {"Classic1.bmp"}, "Classic", skins::Suffix_Top, "Classic1.bmp"},
    Read_Path_Case{"capitals", {"CLASSIC1.BMP"}, "CLASSIC", skins::Suffix_Top, "CLASSIC1.BMP"},
    Read_Path_Case{"capital ini", {"CLASSIC.INI"}, "CLASSIC", skins::Suffix_Ini, "CLASSIC.INI"},
    Read_Path_Case{"mixed case", {"Retro1.Bmp"}, "Retro", skins::Suffix_Top, "Retro1.Bmp"},
    Read_Path_Case{"mixed case msk", {"Retro.mSk"}, "Retro", skins::Suffix_Msk, "Retro.mSk"},
    Read_Path_Case{"exact preferred", {"A2.BMP", "A2.Bmp", "A2.bmp"}, "A", skins::Suffix_Bottom, "A2.bmp"},
    Read_Path_Case{"capitals before mixed", {"A3.bMP", "A3.BMP"}, "A", skins::Suffix_Third, "A3.BMP"},
    Read_Path_Case{"missing gives the exact path", {"Other1.BMP"}, "A", skins::Suffix_Top, "A1.bmp"},
    Read_Path_Case{"skin name keeps its case",
                   {"CLASSIC1.BMP", "classic1.bmp"},
                   "Classic",
                   skins::Suffix_Top,
                   "Classic1.bmp"},
    Read_Path_Case{"digit is no letter", {"A1.BMP"}, "A", skins::Suffix_Bottom, "A2.bmp"},
    Read_Path_Case{"empty skin name", {".INI"}, "", skins::Suffix_Ini, ".INI"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Skin_Path_To_Read_Lookup, testing::ValuesIn(Read_Path_Cases));

const Catalogue_Case Catalogue_Cases[] = {
    Catalogue_Case{"plain", {"Classic2.bmp"}, {}, {"Classic"}},
    Catalogue_Case{"only the last five characters go", {"A22.bmp"}, {}, {"A2"}},
    Catalogue_Case{"dots and digits in the name", {"Retro2.0_2.bmp"}, {}, {"Retro2.0_"}},
    Catalogue_Case{"bare suffix gives the empty name", {"2.bmp"}, {}, {""}},
    Catalogue_Case{"suffix in any case", {"CLASSIC2.BMP", "mixed2.bMp"}, {}, {"CLASSIC", "mixed"}},
    Catalogue_Case{"only the bottom picture counts",
                   {"Top1.bmp", "Top3.bmp", "Top.ini", "Top.msk", "Solo2.bmp"},
                   {},
                   {"Solo"}},
    Catalogue_Case{"names that only contain the suffix",
                   {"Classic2.bmp.bak", "Classic2bmp", "Classic2_bmp", "bmp"},
                   {},
                   {}},
    Catalogue_Case{"order ignores case", {"b2.bmp", "A2.bmp", "c2.bmp"}, {}, {"A", "b", "c"}},
    Catalogue_Case{"ordered by file name, not skin name", {"A2.bmp", "A!2.bmp"}, {}, {"A!", "A"}},
    Catalogue_Case{"case folded to lower", {"Z2.bmp", "_2.bmp"}, {}, {"_", "Z"}},
    Catalogue_Case{"hidden files left out", {".Hidden2.bmp", "Shown2.bmp"}, {}, {"Shown"}},
    Catalogue_Case{"directories left out", {"File2.bmp"}, {"x2.bmp", "Dir"}, {"File"}},
    Catalogue_Case{"empty directory", {}, {}, {}},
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
