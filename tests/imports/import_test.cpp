// Importing skins from folders and loose skin files into a skins folder:
// what goes in, under which name, what is skipped or left out, and that an
// import leaves no staging behind.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "import_fixture.h"
#include "support/scratch_dir.h"

namespace {

using namespace import_suites;
using imports::Clash_Choice;
using imports::Import_Calls;
using imports::Import_Skins;
using imports::Skip_Reason;
using test_support::Scratch_Dir;

// Holds a scratch directory with an empty Skins folder, made anew for each test. Sources are
// written beside Skins, not in it, so that Files_In(skins_) shows nothing but what a test or the
// import put there.
class Import : public testing::Test
{
protected:
    Import() { std::filesystem::create_directory(skins_); }

    Scratch_Dir scratch_;
    // Must follow scratch_, whose path it is made from.
    const std::string skins_ = scratch_.Path("Skins");
};

TEST_F(Import, TakesAPackOfTwoSkinsInAFolderAndLeavesItsReadmeOut)
{
    const std::string pack = scratch_.Path("pack");
    // The skins lie one folder below the source that is handed in, so the import has to look into
    // subfolders to find them.
    Write_Files(pack + "/Pack", Joined(Joined(Skin_Files("Ocean"), Skin_Files("Wave")),
                                       {{"readme.txt", "read me"}, {"shot.png", "png"}}));
    const imports::Import_Result result = Import_Skins(skins_, {pack}, {});

    EXPECT_EQ(Names_Imported(result), (std::vector<std::string>{"Ocean", "Wave"}));
    EXPECT_EQ(Files_In(skins_), Joined(Skin_Files("Ocean"), Skin_Files("Wave")));
    ASSERT_EQ(result.left_out.size(), 2u);
    // Entries are told relative to the source, with the folder in front, so "Pack/readme.txt" and
    // not the full path.
    EXPECT_EQ(result.left_out[0].file.entry, "Pack/readme.txt");
    EXPECT_EQ(result.left_out[0].file.reason, imports::Left_Out_Reason::Not_A_Skin_File);
    EXPECT_EQ(result.left_out[1].file.entry, "Pack/shot.png");
    EXPECT_TRUE(result.skipped.empty() && result.refused.empty() && result.unwritten.empty());
    EXPECT_FALSE(Has_Staging_Left(skins_));
}

TEST_F(Import, TakesASkinWithTheFilesItHasAndTellsWhatItLacks)
{
    const std::string pack = scratch_.Path("pack");
    Write_Files(pack, Skin_Files("Half", "new", {skins::Suffix_Bottom, skins::Suffix_Msk}));
    const imports::Import_Result result = Import_Skins(skins_, {pack}, {});

    ASSERT_EQ(result.imported.size(), 1u);
    // Vectors of const char * compare the pointers, not the text. This holds only if lacking
    // carries the same pointers as the skins::Suffix_ constants, and in this order.
    EXPECT_EQ(result.imported[0].lacking,
              (std::vector<const char *>{skins::Suffix_Top, skins::Suffix_Third, skins::Suffix_Ini}));
    // The comparison is exact, so a file made up in place of a missing one would fail here.
    EXPECT_EQ(Files_In(skins_), Skin_Files("Half", "new", {skins::Suffix_Bottom, skins::Suffix_Msk}));
}

TEST_F(Import, KeepsTheSuffixesAsTheSourceSpellsThem)
{
    const std::string pack = scratch_.Path("pack");
    // Upper and mixed case must still be recognised as suffixes, while the files written keep the
    // spelling they came with.
    Write_Files(pack, {{"LOUD2.BMP", "b"}, {"LOUD1.Bmp", "t"}, {"LOUD.INI", "i"}});
    Import_Skins(skins_, {pack}, {});
    EXPECT_EQ(Files_In(skins_), (Files{{"LOUD2.BMP", "b"}, {"LOUD1.Bmp", "t"}, {"LOUD.INI", "i"}}));
}

TEST_F(Import, ALooseSkinFileBringsItsWholeSkin)
{
    const std::string folder = scratch_.Path("Downloads");
    Write_Files(folder, Joined(Skin_Files("Ocean"), Skin_Files("Other")));
    // Two files of one skin are named, which must give one import and not two. The other three
    // files of Ocean come along unnamed, and Other stays out although it lies in the same folder.
    const imports::Import_Result result = Import_Skins(skins_, {folder + "/Ocean1.bmp", folder + "/Ocean.msk"}, {});

    EXPECT_EQ(Names_Imported(result), std::vector<std::string>{"Ocean"});
    EXPECT_EQ(Files_In(skins_), Skin_Files("Ocean"));
}

TEST_F(Import, RefusesWhatIsNoSourceAndASourceWithoutSkins)
{
    const std::string empty = scratch_.Path("empty");
    Write_Files(empty, {{"readme.txt", "no skins here"}});
    const std::string text = scratch_.Write("notes.txt", "text");
    const imports::Import_Result result = Import_Skins(skins_, {text, empty, scratch_.Path("missing")}, {});

    using Reason = imports::Refused_Source::Reason;
    // The refusals are read by index below, in the order the sources were given, so a wrong count
    // has to end the test here.
    ASSERT_EQ(result.refused.size(), 3u);
    EXPECT_EQ(result.refused[0].reason, Reason::Not_A_Source);
    EXPECT_EQ(result.refused[1].reason, Reason::No_Skins);
    EXPECT_EQ(result.refused[2].reason, Reason::Not_A_Source);
    // A file of the wrong kind and a missing path share the reason Not_A_Source; the error is what
    // marks the path as missing.
    EXPECT_EQ(result.refused[2].error, ENOENT);
    EXPECT_TRUE(Files_In(skins_).empty());
}

// One name in use, met with each choice; "Ocean (2)" is taken as well.
struct Clash_Case {
    // Also the name of the test instance, so it may hold only what GoogleTest allows there:
    // letters, digits and underscores.
    const char *name;
    Clash_Choice choice;
    Files after; // the skins folder afterwards
    // The names the skins went in under, which for Keep_Both is not the name in the source.
    std::vector<std::string> imported;
    std::vector<std::string> trashed;
};

// GoogleTest finds this through the namespace of Clash_Case, so it must stay beside the type.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const Clash_Case &test, std::ostream *out)
{
    *out << test.name;
}

const Files Old_Skins = Joined(Skin_Files("Ocean", "old"), Skin_Files("Ocean (2)", "old"));

// The fixture already derives from testing::Test through Import, so only the parameter interface
// is added; TestWithParam would bring in a second Test base.
class Clash : public Import, public testing::WithParamInterface<Clash_Case>
{
};

TEST_P(Clash, IsMetAsChosen)
{
    Write_Files(skins_, Old_Skins);
    const std::string pack = scratch_.Path("pack");
    Write_Files(pack, Skin_Files("Ocean"));
    Test_Trash trash(scratch_.Path("trash"));
    std::vector<std::string> asked;
    Import_Calls calls;
    calls.choose = [&](const imports::Clash &clash) {
        asked.push_back(clash.name);
        return imports::Choice{GetParam().choice, false};
    };
    calls.trash_skin = trash.Call();
    const imports::Import_Result result = Import_Skins(skins_, {pack}, calls);

    // Asked once and with the source's name. With Keep_Both, finding "Ocean (2)" taken as well
    // must not raise a second question.
    EXPECT_EQ(asked, std::vector<std::string>{"Ocean"});
    EXPECT_EQ(Files_In(skins_), GetParam().after);
    EXPECT_EQ(Names_Imported(result), GetParam().imported);
    EXPECT_EQ(trash.trashed, GetParam().trashed);
    // Test_Trash creates its folder only when it is called to trash a skin. With the other choices
    // the folder does not exist, and Files_In would throw on it.
    if (GetParam().choice == Clash_Choice::Replace) {
        EXPECT_EQ(Files_In(trash.folder), Skin_Files("Ocean", "old"));
    }
    if (GetParam().choice == Clash_Choice::Skip) {
        // A skipped skin is told by one entry, here its Ocean2.bmp, and not by all five files.
        EXPECT_EQ(Skipped(result),
                  (std::map<std::string, Skip_Reason>{{pack + "|Ocean2.bmp", Skip_Reason::Name_In_Use}}));
    }
}

// For KeepBoth, "Ocean" and "Ocean (2)" are both taken, so the new skin becomes "Ocean (3)". Its
// bytes still read "new Ocean1.bmp" and so on, since only the file names change. That is why they
// are spelled out: Skin_Files("Ocean (3)") would put the new name into the bytes too.
INSTANTIATE_TEST_SUITE_P(Choices, Clash,
                         testing::Values(Clash_Case{"Replace",
                                                    Clash_Choice::Replace,
                                                    Joined(Skin_Files("Ocean"), Skin_Files("Ocean (2)", "old")),
                                                    {"Ocean"},
                                                    {"Ocean"}},
                                         Clash_Case{"KeepBoth",
                                                    Clash_Choice::Keep_Both,
                                                    Joined(Old_Skins, {{"Ocean (3)1.bmp", "new Ocean1.bmp"},
                                                                       {"Ocean (3)2.bmp", "new Ocean2.bmp"},
                                                                       {"Ocean (3)3.bmp", "new Ocean3.bmp"},
                                                                       {"Ocean (3).ini", "new Ocean.ini"},
                                                                       {"Ocean (3).msk", "new Ocean.msk"}}),
                                                    {"Ocean (3)"},
                                                    {}},
                                         Clash_Case{"Skip", Clash_Choice::Skip, Old_Skins, {}, {}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Import, AChoiceForAllThatRemainIsAskedOnce)
{
    Write_Files(skins_, Joined(Skin_Files("A", "old"), Skin_Files("B", "old")));
    const std::string pack = scratch_.Path("pack");
    Write_Files(pack, Joined(Skin_Files("A"), Skin_Files("B")));
    int asked = 0;
    Import_Calls calls;
    calls.choose = [&](const imports::Clash &) {
        ++asked;
        return imports::Choice{Clash_Choice::Keep_Both, true};
    };
    // The pack is given twice, so four skins are met. A and B clash with the old ones and go in
    // renamed under the one answer; the same two met again are skipped, not numbered "(3)".
    const imports::Import_Result result = Import_Skins(skins_, {pack, pack}, calls);

    EXPECT_EQ(asked, 1);
    // The second reading of the pack holds names this import already took.
    EXPECT_EQ(Names_Imported(result), (std::vector<std::string>{"A (2)", "B (2)"}));
    EXPECT_EQ(result.skipped.size(), 2u);
}

TEST_F(Import, TakesTheFirstOfNamesThatDifferOnlyInCase)
{
    // Three folders, because a file system that ignores case could not hold Wave and WAVE side by
    // side in one.
    const std::string first = scratch_.Path("first"), second = scratch_.Path("second"),
                      third = scratch_.Path("third");
    Write_Files(first, Skin_Files("Wave", "first"));
    Write_Files(second, Skin_Files("WAVE", "second"));
    Write_Files(third, Skin_Files("Wave", "third"));
    const imports::Import_Result result = Import_Skins(skins_, {first, second, third}, {});

    EXPECT_EQ(Names_Imported(result), std::vector<std::string>{"Wave"});
    EXPECT_EQ(Files_In(skins_), Skin_Files("Wave", "first"));
    // The exact repeat from the third source gets the same reason as the one that differs in case.
    // Each key keeps the spelling of its own source.
    EXPECT_EQ(Skipped(result), (std::map<std::string, Skip_Reason>{{second + "|WAVE2.bmp", Skip_Reason::Same_Name},
                                                                   {third + "|Wave2.bmp", Skip_Reason::Same_Name}}));
}

TEST_F(Import, ANameHeldByAFolderIsSkipped)
{
    // A folder sits on just one of the five names the skin needs. That is enough to skip all of
    // Held: the last check finds none of its other four files written.
    std::filesystem::create_directory(skins_ + "/Held1.bmp");
    const std::string pack = scratch_.Path("pack");
    Write_Files(pack, Skin_Files("Held"));
    const imports::Import_Result result = Import_Skins(skins_, {pack}, {});

    ASSERT_EQ(result.skipped.size(), 1u);
    EXPECT_EQ(result.skipped[0].reason, Skip_Reason::Name_Blocked);
    EXPECT_EQ(Files_In(skins_), (Files{{"Held1.bmp", "<folder>"}}));
}

TEST_F(Import, AReplaceWhoseTrashFailsLeavesTheOldSkin)
{
    Write_Files(skins_, Skin_Files("Ocean", "old"));
    const std::string pack = scratch_.Path("pack");
    Write_Files(pack, Skin_Files("Ocean"));
    // With an error set, Test_Trash returns before it moves anything, so the old skin is still
    // whole when the import learns of the failure.
    Test_Trash trash(scratch_.Path("trash"), EACCES);
    Import_Calls calls;
    calls.choose = [](const imports::Clash &) { return imports::Choice{Clash_Choice::Replace, false}; };
    calls.trash_skin = trash.Call();
    const imports::Import_Result result = Import_Skins(skins_, {pack}, calls);

    EXPECT_TRUE(result.imported.empty());
    ASSERT_EQ(result.unwritten.size(), 1u);
    // The error of the trash reaches the caller unchanged.
    EXPECT_EQ(result.unwritten[0].error, EACCES);
    // Besides the old files being intact, the exact match shows that no new file was placed among
    // them and that no staging remains.
    EXPECT_EQ(Files_In(skins_), Skin_Files("Ocean", "old"));
}

// A cancel while the second source is read, or while its skins are put in
// place: the first source stays whole, nothing of the second is left.
struct Cancel_Case {
    const char *name;
    // Given each progress report in turn; returns true at the one where the cancel is to come.
    std::function<bool(const imports::Import_Progress &)> cancel_at;
};

class Cancel : public Import, public testing::WithParamInterface<Cancel_Case>
{
};

TEST_P(Cancel, KeepsTheSourcesDoneAndLeavesNothingOfTheOneInProgress)
{
    const std::string first = scratch_.Path("first"), second = scratch_.Path("second");
    Write_Files(first, Skin_Files("Ocean"));
    Write_Files(second, Joined(Skin_Files("Sea"), Skin_Files("Wave")));
    bool cancelled = false;
    Import_Calls calls;
    // The cancel is kept once it is set. The conditions match exact counts, so they turn false
    // again at a later report, and a cancel that went away with them could be missed.
    calls.progress = [&](const imports::Import_Progress &progress) {
        cancelled = cancelled || GetParam().cancel_at(progress);
    };
    calls.cancelled = [&] { return cancelled; };
    const imports::Import_Result result = Import_Skins(skins_, {first, second, first}, calls);

    EXPECT_TRUE(result.cancelled);
    // Neither Sea nor Wave may be named here or remain in the folder, even when the cancel comes
    // during placing. Ocean stays, because its source was finished before.
    EXPECT_EQ(Names_Imported(result), std::vector<std::string>{"Ocean"});
    EXPECT_EQ(Files_In(skins_), Skin_Files("Ocean"));
    EXPECT_FALSE(Has_Staging_Left(skins_));
}

// Sources are counted from 0, so source 1 is the second one. It holds two skins of five files
// each, so a cancel at the third entry read falls in the middle of the reading.
INSTANTIATE_TEST_SUITE_P(
    Moments, Cancel,
    testing::Values(
        Cancel_Case{"WhileReading",
                    [](const imports::Import_Progress &at) { return at.source == 1 && at.entries_read == 3; }},
        Cancel_Case{"WhilePlacing",
                    [](const imports::Import_Progress &at) { return at.source == 1 && at.skins_placed == 1; }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
