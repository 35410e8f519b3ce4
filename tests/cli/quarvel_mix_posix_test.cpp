// quarvel-mix where only POSIX systems take it: names that are raw bytes
// (a line feed, Latin-1), output into a full device, a name held by a
// symbolic link, which an ordinary Windows user cannot make, and a name held
// by a directory spelt otherwise, which only a file system that tells
// capitals apart can hold beside it.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quarvel_mix_table.h"

namespace {

using namespace std::string_literals;
using quarvel_mix_suites::Case;
using quarvel_mix_suites::Quarvel_Mix;

// Skins whose names only raw bytes can carry, beside the shared ones.
void Write_Raw_Names(const std::string &dir)
{
    test_support::Write_File(dir + "/two\nlines2.bmp", "n2");
    test_support::Write_File(dir
                                 + "/Zo\xe9"
                                   "2.bmp",
                             "z2");
}

const std::string Listing = "-dash\nAlpha\nbeta\nGamma\ntwo\nlines\nZo\xe9\n";

const std::vector<Case> Cases = {
    {"ListsInCatalogueOrderAsRawBytes", {"list", "{dir}"}, 0, Listing, {}, {}, Write_Raw_Names},
    {"ListsNulTerminated",
     {"list", "-z", "{dir}"},
     0,
     "-dash\0Alpha\0beta\0Gamma\0two\nlines\0Zo\xe9\0"s,
     {},
     {},
     Write_Raw_Names},
    {"TakesTheNewNameExactlyAsRawBytes",
     {"mix", "{dir}", "beta", "Alpha", " Caf\xe9 "},
     0,
     "",
     {},
     {{" Caf\xe9 1.bmp", "b1"},
      {" Caf\xe9 2.bmp", "A2"},
      {" Caf\xe9 3.bmp", "A3"},
      {" Caf\xe9 .ini", "A.ini"},
      {" Caf\xe9 .msk", "Tb\r\nBA\r\n"}}},
    // Their files would be hidden, so no listing would show the new skin;
    // existing hidden skins stay out of the listing, as before.
    {"RefusesANameThatBeginsWithAFullStop",
     {"mix", "{dir}", "Alpha", "beta", ".."},
     1,
     "",
     {"quarvel-mix: '..' is not a skin name: a skin name does not begin with '.', which hides its files from the "
      "catalogue\n"},
     {}},
    {"RefusesAHiddenName", {"mix", "{dir}", "Alpha", "beta", ".New"}, 1, "", {"'.New' is not a skin name"}, {}},
    // A skin already there under a name no new skin may take mixes as before.
    {"MixesASkinWhoseNameHoldsAControlCharacter",
     {"mix", "{dir}", "Tab\tOld", "beta", "New"},
     0,
     "",
     {},
     {{"New1.bmp", "t1"},
      {"New2.bmp", "b2"},
      {"New3.bmp", "b3"},
      {"New.ini", "b.ini"},
      {"New.msk", "Tt\r\nBb\nb\r\n"}},
     [](const std::string &dir) {
         test_support::Write_File(dir + "/Tab\tOld1.bmp", "t1");
         test_support::Write_File(dir + "/Tab\tOld2.bmp", "t2");
         test_support::Write_File(dir + "/Tab\tOld.msk", "Tt\r\n");
     }},
    // A link planted at the new .msk, when the top skin has none: never
    // followed, replaced by the bottom's lines, and the .msk said to be
    // written in part, not "not written".
    {"NeverReadsALinkPlantedAtTheNewMsk",
     {"mix", "{dir}", "Alpha", "beta", "Leak"},
     3,
     "",
     {"quarvel-mix: '{dir}/Leak.msk' written in part, without the lines of '{dir}/Alpha.msk': No such file or "
      "directory\n"},
     {{"Leak1.bmp", "A1"},
      {"Leak2.bmp", "b2"},
      {"Leak3.bmp", "b3"},
      {"Leak.ini", "b.ini"},
      {"Leak.msk", "Bb\nb\r\n"}},
     [](const std::string &dir) {
         std::filesystem::remove(dir + "/Alpha.msk");
         test_support::Write_File(dir + "/../secret.txt", "SECRET\n");
         std::filesystem::create_symlink(dir + "/../secret.txt", dir + "/Leak.msk");
     }},
    {"ListingIntoAFullDiskFails", {"list", "{dir}"}, 2, "", {"No space left on device"}, {}, nullptr, true},
    {"RefusesANameHeldByABrokenLink",
     {"mix", "{dir}", "Alpha", "beta", "Held"},
     1,
     "",
     {"'{dir}/Held3.bmp' is a broken symbolic link"},
     {},
     [](const std::string &dir) { std::filesystem::create_symlink(dir + "/Nowhere", dir + "/Held3.bmp"); }},
    {"RefusesANameHeldByADirectorySpeltOtherwise",
     {"mix", "{dir}", "Alpha", "beta", "Held"},
     1,
     "",
     {"'Held' cannot be used: '{dir}/Held1.BMP' is a directory"},
     {},
     [](const std::string &dir) { std::filesystem::create_directory(dir + "/Held1.BMP"); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, Quarvel_Mix, ::testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
