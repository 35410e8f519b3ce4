// quarvel-mix trash and rename as a user runs them: the exit status, the
// messages, the files left in the skins directory and those in the trash.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/trash_home.h"

#include "quarvel_mix_table.h"

// The table of mix runs is the other suite's; this one shares its fixture.
namespace quarvel_mix_suites {
// The shared header defines the mix test in this source file too, where no rows are given to it.
// GoogleTest reports such a suite as a failure unless it is marked like this.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Quarvel_Mix);
}

namespace {

using quarvel_mix_suites::Expect_Err_Holds;
using quarvel_mix_suites::Files;
using quarvel_mix_suites::Files_In;
using quarvel_mix_suites::Fixture;
using quarvel_mix_suites::Replace_All;
using test_support::Write_File;

// There is no field for standard output, because the test expects it to be empty in every row,
// refusals included.
struct Tidy_Case {
    const char *name;
    std::vector<std::string> arguments; // "{dir}": the skins directory
    int status;
    std::vector<std::string> err_holds; // pieces of the messages; none: no message
    // Taken out of the snapshot made after prepare, so files that prepare wrote can be listed too.
    std::vector<std::string> gone;      // names no longer in the directory
    // Applied after `gone`; a name already in the snapshot gets these bytes instead.
    Files added;                        // names new in it, with their bytes
    std::function<void(const std::string &dir)> prepare = nullptr;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside Tidy_Case; without it
// a failure would show the row as raw bytes.
void PrintTo(const Tidy_Case &test, std::ostream *out)
{
    *out << test.name;
}

// Must stay above Cases, which copies it while being initialised: objects in one source file are
// built in the order they are defined.
const std::vector<std::string> Alpha = {"Alpha1.bmp", "Alpha2.bmp", "Alpha3.bmp", "Alpha.ini", "Alpha.msk"};

// A failed rename has to undo itself: in ANameTakenPutsEveryFileBack `gone` is empty, so all five
// Alpha files must be there under their old names, with no Sunset picture left over.
const std::vector<Tidy_Case> Cases = {
    {"TrashesEveryFileOfTheSkin", {"trash", "{dir}", "Alpha"}, 0, {}, Alpha, {}},
    {"TrashesWhatASkinHasLeft", {"trash", "{dir}", "Gamma"}, 0, {}, {"Gamma2.bmp"}, {}},
    {"TrashesEachSpellingOfTheSuffixes",
     {"trash", "{dir}", "Delta"},
     0,
     {},
     {"Delta2.BMP", "Delta.Ini"},
     {},
     [](const std::string &dir) {
         // The fixture has no Delta, so these two files are the whole skin.
         Write_File(dir + "/Delta2.BMP", "D2");
         Write_File(dir + "/Delta.Ini", "D.ini");
     }},
    {"RefusesToTrashASkinThatIsNotThere", {"trash", "{dir}", "Omega"}, 1, {"no skin 'Omega' in '{dir}'"}, {}, {}},
    {"TrashingInAMissingDirectoryFails",
     {"trash", "{dir}/missing", "Alpha"},
     2,
     {"No such file or directory"},
     {},
     {}},

    {"RenamesEveryFileOfTheSkin",
     {"rename", "{dir}", "Alpha", "Sunset"},
     0,
     {},
     Alpha,
     {{"Sunset1.bmp", "A1"},
      {"Sunset2.bmp", "A2"},
      {"Sunset3.bmp", "A3"},
      {"Sunset.ini", "A.ini"},
      {"Sunset.msk", "TA\r\nBA\r\ntA\r\n"}}},
    {"RenameKeepsEachSuffixAsSpelled",
     {"rename", "{dir}", "Delta", "Echo"},
     0,
     {},
     {"Delta2.BMP", "Delta.Ini"},
     {{"Echo2.BMP", "D2"}, {"Echo.Ini", "D.ini"}},
     [](const std::string &dir) {
         // Only the part before the suffix may change: Delta2.BMP becomes Echo2.BMP, not
         // Echo2.bmp.
         Write_File(dir + "/Delta2.BMP", "D2");
         Write_File(dir + "/Delta.Ini", "D.ini");
     }},
    {"RenameChangesTheLetterCaseAlone",
     {"rename", "{dir}", "beta", "BETA"},
     0,
     {},
     {"beta1.bmp", "beta2.bmp", "beta3.bmp", "beta.ini", "beta.msk"},
     {{"BETA1.bmp", "b1"},
      {"BETA2.bmp", "b2"},
      {"BETA3.bmp", "b3"},
      {"BETA.ini", "b.ini"},
      {"BETA.msk", "Tb\rBb\nb\r\n"}}},
    {"RefusesToRenameOverASkin", {"rename", "{dir}", "Alpha", "beta"}, 1, {"'beta' is in use"}, {}, {}},
    {"RefusesANewNameThatIsNoSkinName",
     {"rename", "{dir}", "Alpha", "a/b"},
     1,
     {"'a/b' is not a skin name"},
     {},
     {}},
    {"ANameTakenPutsEveryFileBack",
     {"rename", "{dir}", "Alpha", "Sunset"},
     1,
     {"cannot rename '{dir}{sep}Alpha.ini': File exists"},
     {},
     {{"Sunset.ini", "kept"}},
     [](const std::string &dir) { Write_File(dir + "/Sunset.ini", "kept"); }},
    {"RefusesToRenameASkinThatIsNotThere", {"rename", "{dir}", "Missing", "New"}, 1, {"no skin 'Missing'"}, {}, {}},

    {"TrashNeedsTwoOperands", {"trash", "{dir}"}, 2, {"usage: quarvel-mix trash DIR NAME"}, {}, {}},
    {"RenameNeedsThreeOperands", {"rename", "{dir}", "Alpha"}, 2, {"usage: quarvel-mix rename DIR OLD NEW"}, {}, {}},
};

class Quarvel_Mix_Tidy : public ::testing::TestWithParam<Tidy_Case>
{
};

TEST_P(Quarvel_Mix_Tidy, Runs)
{
    const Tidy_Case &test = GetParam();
    test_support::Scratch_Dir scratch;
    // Its path lies beside Skins, not inside it, so nothing put there shows up in Files_In(dir).
    // Declared after scratch, it is destroyed first.
    const test_support::Trash_Home trash(scratch.Path("data"));
    const std::string dir = scratch.Path("Skins");
    std::filesystem::create_directory(std::filesystem::u8path(dir));
    for (const auto &[name, bytes] : Fixture)
        Write_File(dir + "/" + name, bytes);
    // Calling an empty std::function throws, so rows without a prepare step are skipped.
    if (test.prepare)
        test.prepare(dir);
    // Must come after prepare and before the run. Trashing Alpha, for example, starts from 16
    // fixture files and expects 11.
    Files expected = Files_In(dir);
    for (const std::string &name : test.gone)
        expected.erase(name);
    for (const auto &[name, bytes] : test.added)
        expected[name] = bytes;

    std::vector<std::string> arguments;
    // Only "{dir}" is filled in here; "{sep}" is replaced in the expected messages alone.
    for (const std::string &argument : test.arguments)
        arguments.push_back(Replace_All(argument, "{dir}", dir));
    const test_support::Child_Result run = test_support::Run_Child(QUARVEL_MIX_EXE, arguments, scratch.Path("out"),
                                                                   scratch.Path("err"));

    EXPECT_EQ(run.status, test.status) << run.err;
    EXPECT_EQ(run.out, "");
    Expect_Err_Holds(run.err, test.err_holds, dir);
    // Comparing the whole directory also catches stray files and changes to other skins.
    EXPECT_EQ(Files_In(dir), expected);
    // A trash that was done holds the files; any other run left it as it was.
    if (test.arguments.front() == "trash" && !trash.Folder().empty()) {
        // Status 0 expects a trash with something in it, 1 or 2 an empty one.
        EXPECT_EQ(trash.Holds_Nothing(), test.status != 0);
    }
}

// Row names become test names, so they must be unique here as well.
INSTANTIATE_TEST_SUITE_P(Cases, Quarvel_Mix_Tidy, ::testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
