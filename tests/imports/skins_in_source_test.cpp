// Which skins a source holds, and what of it is left out, from its entry
// names alone.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "imports/skins_in_source.h"

namespace {

using imports::Left_Out_Reason;

// One source, given as entry names alone, and what the search must make of it. The skins are
// compared as a list, so their order counts; what is left out is compared as a map, so its order
// does not.
struct Case {
    const char *name;
    std::vector<std::string> entries;
    // Each skin found, as "folder|name" -> the entries matched to it, in the
    // order of the five suffixes ("-" for a missing one).
    std::vector<std::pair<std::string, std::vector<std::string>>> skins;
    std::map<std::string, Left_Out_Reason> left_out;
};

// GoogleTest finds this overload through the namespace of Case and prints the name instead of the
// bytes of the struct.
void PrintTo(const Case &test, std::ostream *out)
{
    *out << test.name;
}

// A name is what remains once a suffix is cut off: "A22.bmp" without "2.bmp" is skin "A2", while
// "2.bmp" leaves an empty name, expected as "|". A bottom picture is what makes a skin, so
// Lonely1.bmp, Lonely3.bmp and Lonely.ini together yield none.
const std::vector<Case> Cases = {
    {"APackOfTwoSkinsInAFolderWithAReadme",
     {"Pack/readme.txt", "Pack/Ocean1.bmp", "Pack/Ocean2.bmp", "Pack/Ocean3.bmp", "Pack/Ocean.ini", "Pack/Ocean.msk",
      "Pack/Wave1.bmp", "Pack/Wave2.bmp", "Pack/Wave3.bmp", "Pack/Wave.ini", "Pack/Wave.msk", "Pack/shot.png"},
     {{"Pack|Ocean", {"Pack/Ocean1.bmp", "Pack/Ocean2.bmp", "Pack/Ocean3.bmp", "Pack/Ocean.ini", "Pack/Ocean.msk"}},
      {"Pack|Wave", {"Pack/Wave1.bmp", "Pack/Wave2.bmp", "Pack/Wave3.bmp", "Pack/Wave.ini", "Pack/Wave.msk"}}},
     {{"Pack/readme.txt", Left_Out_Reason::Not_A_Skin_File}, {"Pack/shot.png", Left_Out_Reason::Not_A_Skin_File}}},
    {"SkinsInTheRootAndInFoldersAreApart",
     {"A2.bmp", "x/A2.bmp", "x/A1.bmp", "A.ini"},
     {{"|A", {"-", "A2.bmp", "-", "A.ini", "-"}}, {"x|A", {"x/A1.bmp", "x/A2.bmp", "-", "-", "-"}}},
     {}},
    {"SuffixesInAnyCaseTheSpeltOneFirst",
     {"CLASSIC2.BMP", "CLASSIC1.BMP", "CLASSIC1.bmp", "CLASSIC.Ini", "classic.msk"},
     {{"|CLASSIC", {"CLASSIC1.bmp", "CLASSIC2.BMP", "-", "CLASSIC.Ini", "-"}}},
     {{"CLASSIC1.BMP", Left_Out_Reason::No_Skin}, {"classic.msk", Left_Out_Reason::No_Skin}}},
    {"TheNameIsWhatPrecedesTheBottomSuffix",
     {"A22.bmp", "A21.bmp", "Retro2.0_2.bmp", "2.bmp", "1.bmp"},
     {{"|A2", {"A21.bmp", "A22.bmp", "-", "-", "-"}},
      {"|Retro2.0_", {"-", "Retro2.0_2.bmp", "-", "-", "-"}},
      {"|", {"1.bmp", "2.bmp", "-", "-", "-"}}},
     {}},
    {"ATopPictureAloneIsNoSkin",
     {"Lonely1.bmp", "Lonely3.bmp", "Lonely.ini"},
     {},
     {{"Lonely1.bmp", Left_Out_Reason::No_Skin},
      {"Lonely3.bmp", Left_Out_Reason::No_Skin},
      {"Lonely.ini", Left_Out_Reason::No_Skin}}},
    {"MacResourcesThumbnailsAndHiddenFilesAreLeftOut",
     {"__MACOSX/Pack/._Wave2.bmp", "Pack/Thumbs.db", "Pack/.Secret2.bmp", ".git/Deep2.bmp", "Pack/Wave2.bmp"},
     {{"Pack|Wave", {"-", "Pack/Wave2.bmp", "-", "-", "-"}}},
     {{"__MACOSX/Pack/._Wave2.bmp", Left_Out_Reason::Hidden},
      {"Pack/Thumbs.db", Left_Out_Reason::Not_A_Skin_File},
      {"Pack/.Secret2.bmp", Left_Out_Reason::Hidden},
      {".git/Deep2.bmp", Left_Out_Reason::Hidden}}},
    {"TwoSpellingsOfOneBottomAreTwoSkins",
     {"Twin2.bmp", "Twin2.BMP", "Twin1.bmp"},
     {{"|Twin", {"Twin1.bmp", "Twin2.bmp", "-", "-", "-"}}, {"|Twin", {"Twin1.bmp", "Twin2.BMP", "-", "-", "-"}}},
     {}},
};

class Find_Skins : public testing::TestWithParam<Case>
{
};

TEST_P(Find_Skins, FindsWhatTheCatalogueWouldList)
{
    const Case &test = GetParam();
    const imports::Source_Skins found = imports::Find_Skins(test.entries);

    // The result is rebuilt in the form the cases use, so that one comparison covers folder, name,
    // files and order.
    std::vector<std::pair<std::string, std::vector<std::string>>> skins;
    for (const imports::Found_Skin &skin : found.skins) {
        std::vector<std::string> files;
        // A matched file is an optional index into the entries given. Reading it with at() turns
        // an index out of range into an exception instead of a read past the end.
        for (const auto &file : skin.files)
            files.push_back(file ? test.entries.at(*file) : "-");
        // A skin in the root has an empty folder, so its key begins with the bar, as in "|A".
        skins.emplace_back(skin.folder + "|" + skin.name, files);
    }
    EXPECT_EQ(skins, test.skins);

    // Keyed by entry, so an entry reported twice would show once, with its last reason.
    std::map<std::string, Left_Out_Reason> left_out;
    for (const imports::Left_Out_Entry &entry : found.left_out)
        left_out[entry.entry] = entry.reason;
    EXPECT_EQ(left_out, test.left_out);
}

// The case name becomes part of the test's name, so it must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sources, Find_Skins, testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
