// quarvel-mix import and export run as a user runs them: the skins they
// print, the exit status, what they tell, and the files they add.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quarvel_mix_table.h"

namespace {

using quarvel_mix_suites::Case;
using quarvel_mix_suites::Files;
using quarvel_mix_suites::Quarvel_Mix;
using test_support::Write_File;

// Each file's bytes are the mark followed by its own suffix: Skin("Ocean", "o") holds "o1.bmp" in
// Ocean1.bmp and "o.msk" in Ocean.msk. Bytes swapped between two files, or taken from a skin with
// another mark, therefore fail a comparison.
Files Skin(const std::string &name, const std::string &mark)
{
    Files files;
    for (const char *suffix : {"1.bmp", "2.bmp", "3.bmp", ".ini", ".msk"})
        files[name + suffix] = mark + suffix;
    return files;
}

// A folder "pack" beside the skins, holding `files` in a folder of its own.
std::function<void(const std::string &)> Pack(const Files &files)
{
    // The files are captured by copy because the function runs long after the call that made it:
    // the table stores it, and the argument is often a temporary that is gone by then.
    return [files](const std::string &dir) {
        // The path climbs out of `dir` through "..", so on POSIX systems `dir` must exist before
        // this runs. Both levels, "pack" and "Pack", are made here.
        std::filesystem::create_directories(dir + "/../pack/Pack");
        for (const auto &[name, bytes] : files)
            Write_File(dir + "/../pack/Pack/" + name, bytes);
    };
}

Files With(Files files, const Files &more)
{
    // insert keeps the entry already there, so on a shared name the bytes in `files` win over
    // those in `more`. `files` is a copy, which leaves a constant such as Ocean unchanged.
    files.insert(more.begin(), more.end());
    return files;
}

// Ocean and New_Alpha must stay above Cases: objects at namespace scope in one file are
// initialised in the order they are written, and the table reads both while it is built.
const Files Ocean = Skin("Ocean", "o");
const Files New_Alpha = Skin("Alpha", "new");

// A row gives the test's name, arguments, exit status, standard output, messages, files added and,
// where needed, a function that prepares the disk. "{dir}" stands for the skins directory in
// arguments and messages alike. The rows pin three statuses: 0 when every skin found was imported,
// even with a stray file left out or a skin incomplete; 1 when a skin or source was skipped or
// refused, though the rest may still be imported; 2 for wrong usage or a directory that cannot be
// listed.
const std::vector<Case> Cases = {
    {"ImportsAPackAndNamesWhatItLeavesOut",
     {"import", "{dir}", "{dir}/../pack"},
     0,
     "Ocean\n",
     {"'{dir}/../pack': 'Pack/readme.txt' left out: not a skin's file"},
     Ocean,
     Pack(With(Ocean, {{"readme.txt", "read me"}}))},
    {"NamesWhatASkinLacks",
     {"import", "{dir}", "{dir}/../pack"},
     0,
     "Half\n",
     {"'Half' imported without Half1.bmp, Half3.bmp, Half.ini, Half.msk"},
     {{"Half2.bmp", "h"}},
     Pack({{"Half2.bmp", "h"}})},
    {"SkipsANameInUse",
     {"import", "{dir}", "{dir}/../pack"},
     1,
     "",
     {"skin 'Alpha' skipped: a skin of that name is in '{dir}'"},
     {},
     Pack(New_Alpha)},
    {"ImportsTheRestWhenOneIsSkipped",
     {"import", "{dir}", "{dir}/../pack"},
     1,
     "Ocean\n",
     {"skin 'Alpha' skipped"},
     Ocean,
     Pack(With(Ocean, New_Alpha))},
    {"RenamesANameInUse",
     {"import", "--rename", "{dir}", "{dir}/../pack"},
     0,
     "Alpha (2)\n",
     {},
     Skin("Alpha (2)", "new"),
     Pack(New_Alpha)},
    {"TakesTheFirstOfTwoSkinsOfOneName",
     {"import", "{dir}", "{dir}/../pack", "{dir}/../pack"},
     1,
     "Ocean\n",
     {"skin 'Ocean' skipped: a skin before it in this import has that name"},
     Ocean,
     Pack(Ocean)},
    {"ALooseSkinFileBringsItsSkin",
     {"import", "{dir}", "{dir}/../pack/Pack/Ocean.msk"},
     0,
     "Ocean\n",
     {},
     Ocean,
     Pack(Ocean)},
    {"RefusesWhatIsNoSource",
     {"import", "{dir}", "{dir}/../notes.txt"},
     1,
     "",
     {"'{dir}/../notes.txt' is neither an archive"},
     {},
     [](const std::string &dir) { Write_File(dir + "/../notes.txt", "notes"); }},
    {"RefusesAnArchiveThatLies",
     {"import", "{dir}", "{dir}/../pack.zip"},
     1,
     "",
     {"'{dir}/../pack.zip' refused: "},
     {},
     [](const std::string &dir) { Write_File(dir + "/../pack.zip", "no zip at all"); }},
    {"ImportIntoAMissingDirectoryFails",
     {"import", "{dir}/missing", "{dir}/../pack"},
     2,
     "",
     {"cannot list '{dir}/missing'"},
     {},
     Pack(Ocean)},
    {"ImportNeedsASource", {"import", "{dir}"}, 2, "", {"import [--replace | --rename] DIR SOURCE..."}, {}},
    {"ReplaceAndRenameExcludeEachOther",
     {"import", "--replace", "--rename", "{dir}", "{dir}"},
     2,
     "",
     {"exclude each other"},
     {}},
    {"RenameIsOnlyForImport",
     {"mix", "--rename", "{dir}", "Alpha", "beta", "New"},
     2,
     "",
     {"'--rename' is only for 'import'"},
     {}},

    {"ExportRefusesAnUnknownSkin",
     {"export", "{dir}", "alpha", "{dir}/alpha.zip"},
     1,
     "",
     {"no skin 'alpha' in '{dir}'"},
     {}},
    {"ExportNeverReplaces",
     {"export", "{dir}", "Alpha", "{dir}/taken.zip"},
     1,
     "",
     {"'{dir}/taken.zip' exists"},
     {},
     [](const std::string &dir) { Write_File(dir + "/taken.zip", "mine"); }},
};

// The row's name becomes part of the test's name, so GoogleTest needs it unique and made of
// letters and digits, without spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(Cases, Quarvel_Mix, ::testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.name); });

test_support::Child_Result Run_Mix(const test_support::Scratch_Dir &scratch,
                                   const std::vector<std::string> &arguments)
{
    // The output files lie in the scratch directory itself, beside the skin directories, so they
    // never show up when a test compares a skin directory's files.
    return test_support::Run_Child(QUARVEL_MIX_EXE, arguments, scratch.Path("out"), scratch.Path("err"));
}

// Exported under a suffix that is not a zip's, then imported elsewhere:
// a zip all the same, and the same five files.
TEST(Export_Command, WritesAZipThatImportsAsTheSameFiles)
{
    test_support::Scratch_Dir scratch;
    const std::string mine = scratch.Path("Mine"), theirs = scratch.Path("Theirs");
    std::filesystem::create_directory(mine);
    std::filesystem::create_directory(theirs);
    // The whole fixture is written, not Alpha alone, so the export has to pick one skin's files
    // out of several.
    for (const auto &[name, bytes] : quarvel_mix_suites::Fixture)
        Write_File(mine + "/" + name, bytes);

    const test_support::Child_Result exported = Run_Mix(scratch,
                                                        {"export", mine, "Alpha", scratch.Path("Alpha.tar")});
    // A failed export ends the test here, as the next check dereferences the archive's contents.
    ASSERT_EQ(exported.status, 0) << exported.err;
    // "PK" are the two bytes a zip's first record begins with, so the format is checked apart from
    // the file's name.
    EXPECT_EQ(test_support::Read_File(scratch.Path("Alpha.tar"))->substr(0, 2), "PK");
    const test_support::Child_Result imported = Run_Mix(scratch, {"import", theirs, scratch.Path("Alpha.tar")});

    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "Alpha\n");
    Files alpha;
    for (const auto &[name, bytes] : quarvel_mix_suites::Fixture) {
        // rfind from position 0 tests for a prefix only, so this relies on no other fixture skin
        // having a name that begins with "Alpha".
        if (name.rfind("Alpha", 0) == 0)
            alpha[name] = bytes;
    }
    EXPECT_EQ(quarvel_mix_suites::Files_In(theirs), alpha);
}

#ifndef _WIN32
// The old skin goes to the trash of the user the suite makes up.
TEST(Import_Command, ReplaceMovesTheOldSkinToTheTrash)
{
    test_support::Scratch_Dir scratch;
    const std::string skins = scratch.Path("Skins");
    std::filesystem::create_directory(skins);
    for (const auto &[name, bytes] : Skin("Alpha", "old"))
        Write_File(skins + "/" + name, bytes);
    // Called directly with `skins`, this writes to "Skins/../pack", the same folder the import
    // below is given as scratch.Path("pack").
    Pack(New_Alpha)(skins);
    ::setenv("XDG_DATA_HOME", scratch.Path("data").c_str(), 1);
    // The variable is set in the test's own process for the child to inherit, and cleared before
    // any check, so that later tests do not see it.
    const test_support::Child_Result run = Run_Mix(scratch, {"import", "--replace", skins, scratch.Path("pack")});
    ::unsetenv("XDG_DATA_HOME");

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Alpha\n");
    // Comparing the whole directory also shows that no old file stayed behind under another name.
    EXPECT_EQ(quarvel_mix_suites::Files_In(skins), New_Alpha);
    // By the freedesktop.org trash layout, trashed files lie in "Trash/files" below the data
    // directory. Finding the old bytes under their old names shows they were moved, not
    // overwritten.
    EXPECT_EQ(quarvel_mix_suites::Files_In(scratch.Path("data/Trash/files")), Skin("Alpha", "old"));
}
#endif

} // namespace
