// Importing into the session's directory and sharing a skin from it: what
// the session selects and forgets, what it refuses while busy, and the
// import's answers in the session's words.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "session/mixing_session.h"
#include "support/skin_writer.h"
#include "support/test_files.h"

#include "session_fixture.h"

namespace {

namespace fs = std::filesystem;
using session::Clash_Answer;
using session::Side;

// Adds a pack to import and a check of both selections to the session fixture. The tests take the
// skins already listed from dir and put sources and archives under program.
class Import : public session_suites::Session
{
protected:
    // A downloaded pack: two skins in a folder beside a readme, one of them
    // without its .msk.
    std::string Pack()
    {
        // The pack lies apart from the session's directory, so a skin of it can enter the
        // catalogue just by being imported.
        const std::string pack = program.Path("pack");
        // Directories that exist already are no error here, so a test may call Pack again while an
        // import of it is running.
        fs::create_directories(pack + "/Pack");
        EXPECT_TRUE(test_support::Write_Skin_Files(pack + "/Pack", {"Ocean"}));
        // The nullopt stands in the place of the .msk, which is then not written.
        EXPECT_TRUE(test_support::Write_Skin_Files(pack + "/Pack", {"Reef", "t", "b", "3", "[i]", std::nullopt}));
        test_support::Write_File(pack + "/Pack/readme.txt", "hello");
        return pack;
    }
    // Checks that list and name agree on both sides. A failed ASSERT leaves this helper but not
    // the test that called it.
    void Expect_Selected(const std::string &name) const
    {
        for (Side side : {Side::Top, Side::Bottom}) {
            // Item is asked just for a real index; -1 would mean that nothing is selected.
            ASSERT_GE(mixing.Selected(side), 0);
            EXPECT_EQ(mixing.Item(mixing.Selected(side)), name);
            EXPECT_EQ(mixing.Name(side), name);
        }
    }
};

TEST_F(Import, APackIsImportedListedOnceAndItsFirstSkinSelected)
{
    List({"Alpha", "Beta"});
    mixing.Select(Side::Top, 1);
    // The rename leaves something to undo, which the import must then forget.
    ASSERT_TRUE(mixing.Rename_Skin("Beta", "Gamma").Done());
    // Without this check, the null pointer expected at the end could have been there all along.
    ASSERT_NE(mixing.Undoable(), nullptr);
    // Drops the reports of the setup, so that the count below is the import's own.
    recorder.events.clear();

    const session::Import_Result result = mixing.Import_Skins({Pack()}, {});

    ASSERT_EQ(result.imported.size(), 2u);
    EXPECT_EQ(result.imported[0].name, "Ocean");
    EXPECT_EQ(result.imported[1].name, "Reef");
    // A skin without its .msk is still imported, and the missing file is named.
    EXPECT_EQ(result.imported[1].lacking, std::vector<std::string>{"Reef.msk"});
    ASSERT_EQ(result.left_out.size(), 1u);
    EXPECT_EQ(result.left_out[0].entry, "Pack/readme.txt");
    EXPECT_EQ(result.left_out[0].reason, session::Left_Out_Reason::Not_A_Skin_File);
    EXPECT_TRUE(result.refused.empty() && result.skipped.empty() && !result.cancelled && !result.busy);
    // The imported skins stand in name order among those already there.
    EXPECT_EQ(mixing.Catalogue(), (std::vector<std::string>{"Alpha", "Gamma", "Ocean", "Reef"}));
    Expect_Selected("Ocean");
    // Two skins came in, yet the catalogue is reported once for the whole import.
    EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "catalogue changed"), 1);
    EXPECT_EQ(mixing.Undoable(), nullptr);
}

// The answer for a clash reaches the import, with the source and the name.
TEST_F(Import, TheClashAnswerDecidesTheName)
{
    List({"Ocean"});
    const std::string pack = Pack();
    std::vector<std::string> asked;
    session::Import_Calls calls;
    calls.choose = [&](const std::string &source, const std::string &name) {
        asked.push_back(source + " " + name);
        return session::Clash_Choice{Clash_Answer::Keep_Both, false};
    };

    const session::Import_Result result = mixing.Import_Skins({pack}, calls);

    // Reef is free in the directory, so Ocean brings the one question.
    EXPECT_EQ(asked, std::vector<std::string>{pack + " Ocean"});
    ASSERT_EQ(result.imported.size(), 2u);
    // Keep_Both leaves the listed Ocean alone and gives the newcomer the next free name.
    EXPECT_EQ(result.imported[0].name, "Ocean (2)");
    Expect_Selected("Ocean (2)");
}

TEST_F(Import, SkippedAndRefusedAreToldAndNothingIsSelectedAnew)
{
    List({"Ocean", "Reef"});
    // Both sides start on Reef, at index 1, so that a jump to the first skin would show.
    mixing.Select(Side::Top, 1);
    mixing.Select(Side::Bottom, 1);
    // Both names of the pack are taken and no choose call is given, so both skins are skipped. The
    // second source is a path at which this test creates nothing.
    const session::Import_Result result = mixing.Import_Skins({Pack(), program.Path("nothing.txt")}, {});

    EXPECT_TRUE(result.imported.empty());
    ASSERT_EQ(result.skipped.size(), 2u);
    EXPECT_EQ(result.skipped[0].reason, session::Skip_Reason::Name_In_Use);
    ASSERT_EQ(result.refused.size(), 1u);
    EXPECT_EQ(result.refused[0].reason, session::Refused_Source::Reason::Not_A_Source);
    Expect_Selected("Reef");
}

// Inside an import (here while a clash is asked about) nothing else starts.
TEST_F(Import, NoImportOrShareStartsInsideAnother)
{
    // Ocean must be listed already, or no clash arises and the nested calls do not run.
    List({"Ocean"});
    session::Import_Result inner;
    session::Share_Result shared;
    session::Import_Calls calls;
    calls.choose = [&](const std::string &, const std::string &) {
        inner = mixing.Import_Skins({Pack()}, {});
        shared = mixing.Share_Skin("Ocean", program.Path("Ocean.zip"));
        return session::Clash_Choice{};
    };
    mixing.Import_Skins({Pack()}, calls);

    EXPECT_TRUE(inner.busy);
    EXPECT_EQ(shared.outcome, session::Share_Result::Outcome::Busy);
    // The refused share must not leave an archive behind, not even an empty one.
    EXPECT_FALSE(fs::exists(program.Path("Ocean.zip")));
}

TEST_F(Import, ShareWritesTheArchiveOnceAndNeverOverAnother)
{
    using Outcome = session::Share_Result::Outcome;
    List({"Ocean"});
    const std::string archive = program.Path("Ocean.zip");
    EXPECT_EQ(mixing.Share_Skin("Ocean", archive).outcome, Outcome::Written);
    // The bytes are kept to show that the second, refused share leaves the archive as it was.
    const auto written = test_support::Read_File(archive);
    ASSERT_TRUE(written);
    EXPECT_EQ(mixing.Share_Skin("Ocean", archive).outcome, Outcome::Archive_Exists);
    EXPECT_EQ(test_support::Read_File(archive), written);
    EXPECT_EQ(mixing.Share_Skin("Nemo", program.Path("Nemo.zip")).outcome, Outcome::No_Such_Skin);

    // What was shared comes back the same into another folder.
    test_support::Scratch_Dir other;
    session::Mixing_Session second;
    // A session of its own needs its directory set and listed before it can import.
    second.Set_Directory(other.Path());
    second.Reload_Catalogue();
    ASSERT_EQ(second.Import_Skins({archive}, {}).imported.size(), 1u);
    // All five files must come back byte for byte through archive and import.
    for (const char *file : {"Ocean1.bmp", "Ocean2.bmp", "Ocean3.bmp", "Ocean.ini", "Ocean.msk"})
        EXPECT_EQ(test_support::Read_File(other.Path(file)), test_support::Read_File(dir.Path(file))) << file;
}

} // namespace
