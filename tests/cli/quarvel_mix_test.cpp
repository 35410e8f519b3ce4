// quarvel-mix run as a user runs it: a process with its arguments, its exit
// status, what it prints, and the bytes it leaves in the skins directory.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "project/facts.h"

#include "quarvel_mix_table.h"

namespace {

using namespace std::string_literals;
using quarvel_mix_suites::Case;
using quarvel_mix_suites::Quarvel_Mix;
using test_support::Write_File;

const std::vector<Case> Cases = {
    {"ListsInCatalogueOrder", {"list", "{dir}"}, 0, "-dash\nAlpha\nbeta\nGamma\n", {}, {}},
    {"ListsNulTerminated", {"list", "-z", "{dir}"}, 0, "-dash\0Alpha\0beta\0Gamma\0"s, {}, {}},
    {"ListsAnEmptyDirectory",
     {"list", "{dir}/empty"},
     0,
     "",
     {},
     {},
     [](const std::string &dir) { std::filesystem::create_directory(dir + "/empty"); }},
    {"ListingAMissingDirectoryFails",
     {"list", "{dir}/missing"},
     2,
     "",
     {"{dir}/missing", "No such file or directory"},
     {}},
    {"ListingAFileFails", {"list", "{dir}/Alpha.ini"}, 2, "", {"Not a directory"}, {}},

    {"MixesSilently",
     {"mix", "{dir}", "Alpha", "beta", "New"},
     0,
     "",
     {},
     {{"New1.bmp", "A1"},
      {"New2.bmp", "b2"},
      {"New3.bmp", "b3"},
      {"New.ini", "b.ini"},
      {"New.msk", "TA\r\nBb\nb\r\n"}}},
    {"TakesTheNewNameExactly",
     {"mix", "{dir}", "beta", "Alpha", " Caf\xc3\xa9 "},
     0,
     "",
     {},
     {{" Caf\xc3\xa9 1.bmp", "b1"},
      {" Caf\xc3\xa9 2.bmp", "A2"},
      {" Caf\xc3\xa9 3.bmp", "A3"},
      {" Caf\xc3\xa9 .ini", "A.ini"},
      {" Caf\xc3\xa9 .msk", "Tb\r\nBA\r\n"}}},
    {"TakesNamesBeginningWithADashAfterTheOptions",
     {"mix", "--", "{dir}", "-dash", "-dash", "-new"},
     0,
     "",
     {},
     {{"-new1.bmp", "d1"}, {"-new2.bmp", "d2"}, {"-new3.bmp", "d3"}, {"-new.ini", "d.ini"}, {"-new.msk", "Td\r\n"}}},
    {"WritesOverAnOldIniAndMsk",
     {"mix", "{dir}", "Alpha", "Alpha", "Old"},
     0,
     "",
     {},
     {{"Old1.bmp", "A1"}, {"Old2.bmp", "A2"}, {"Old3.bmp", "A3"}, {"Old.ini", "A.ini"}, {"Old.msk", "TA\r\nBA\r\n"}},
     [](const std::string &dir) {
         Write_File(dir + "/Old.ini", "old");
         Write_File(dir + "/Old.msk", "old");
     }},

    {"RefusesANameWithASeparator", {"mix", "{dir}", "Alpha", "beta", "a/b"}, 1, "", {"'a/b'"}, {}},
    // Shown by their codes: the message stays on its line.
    {"RefusesANameWithALineFeed",
     {"mix", "{dir}", "Alpha", "beta", "Two\nLines"},
     1,
     "",
     {"quarvel-mix: 'Two\\x0aLines' is not a skin name: a skin name holds no control characters, and this one "
      "holds U+000A\n"},
     {}},
    {"RefusesANameWithAnEscape",
     {"mix", "{dir}", "Alpha", "beta", "\x1b]0;x\a"},
     1,
     "",
     {"quarvel-mix: '\\x1b]0;x\\x07' is not a skin name: a skin name holds no control characters, and this one "
      "holds U+001B\n"},
     {}},
    {"RefusesANameInUse",
     {"mix", "{dir}", "Alpha", "beta", "Taken"},
     1,
     "",
     {"'Taken'"},
     {},
     [](const std::string &dir) { Write_File(dir + "/Taken3.bmp", "t3"); }},
    {"RefusesANameHeldByADirectory",
     {"mix", "{dir}", "Alpha", "beta", "Held"},
     1,
     "",
     {"'Held' cannot be used: '{dir}{sep}Held1.bmp' is a directory"},
     {},
     [](const std::string &dir) { std::filesystem::create_directory(dir + "/Held1.bmp"); }},
    {"RefusesATopThatIsNoSkin", {"mix", "{dir}", "alpha", "beta", "New"}, 1, "", {"'alpha'"}, {}},
    {"RefusesABottomThatIsNoSkin", {"mix", "{dir}", "Alpha", "Missing", "New"}, 1, "", {"'Missing'"}, {}},

    {"NamesEveryFileNotWritten",
     {"mix", "{dir}", "Gamma", "beta", "New"},
     3,
     "",
     {"'{dir}{sep}New1.bmp' not written: '{dir}{sep}Gamma1.bmp': No such file or directory",
      "'{dir}{sep}New.msk' written in part, without the lines of '{dir}{sep}Gamma.msk': No such file or "
      "directory"},
     {{"New2.bmp", "b2"}, {"New3.bmp", "b3"}, {"New.ini", "b.ini"}, {"New.msk", "Bb\nb\r\n"}}},
    {"NamesANewFileThatCannotBeWritten",
     {"mix", "{dir}", "Alpha", "beta", "New"},
     3,
     "",
     {"'{dir}{sep}New.ini' not written", "Is a directory"},
     {{"New1.bmp", "A1"}, {"New2.bmp", "b2"}, {"New3.bmp", "b3"}, {"New.msk", "TA\r\nBb\nb\r\n"}},
     [](const std::string &dir) { std::filesystem::create_directory(dir + "/New.ini"); }},
    {"MixingInAMissingDirectoryFails",
     {"mix", "{dir}/missing", "Alpha", "beta", "New"},
     2,
     "",
     {"{dir}/missing", "No such file or directory"},
     {}},

    {"HelpDescribesTheCommands",
     {"--help"},
     0,
     "Usage: quarvel-mix list [-z] DIR\n       quarvel-mix mix DIR TOP BOTTOM NEW\n",
     {},
     {},
     nullptr,
     false,
     true},
    {"PrintsTheVersion", {"--version"}, 0, std::string("quarvel-mix ") + project::Version + "\n", {}, {}},
    {"NeedsACommand", {}, 2, "", {"--help"}, {}},
    {"RefusesAnUnknownCommand", {"merge", "{dir}"}, 2, "", {"'merge'"}, {}},
    {"RefusesAnUnknownOption", {"mix", "{dir}", "-dash", "beta", "New"}, 2, "", {"'-dash'"}, {}},
    {"RefusesTooFewOperands", {"mix", "{dir}", "Alpha", "beta"}, 2, "", {"mix DIR TOP BOTTOM NEW"}, {}},
    {"RefusesZeroTerminationForMix", {"mix", "-z", "{dir}", "Alpha", "beta", "New"}, 2, "", {"-z"}, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Quarvel_Mix, ::testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
