// Tidying the skins folder through the session: trash and its undo, rename
// and its undo, what each reports, and what each refuses.
#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "session/mixing_session.h"
#include "skins/skin_files.h"
#include "support/call_faults.h"
#include "support/test_files.h"
#include "support/trash_home.h"

#include "session_fixture.h"

using test_support::Read_File;

namespace {

namespace fs = std::filesystem;
using session::Side;
using session::Tidy_Result;
using session::Undoable_Tidy;
using Outcome = Tidy_Result::Outcome;

// The catalogue the tests start from; they count on its order, so S0, S1 and S2 stand at indexes
// 0, 1 and 2.
const std::vector<std::string> Three{"S0", "S1", "S2"};

class Tidy : public session_suites::Session
{
protected:
    std::set<std::string> Names() const { return dir.Names(); }
    std::string Path(const std::string &name, const char *suffix) const
    {
        return skins::Skin_Path(dir.Path(), name, suffix);
    }
    // Checks that a skin's files all stand under their names; what they contain is not compared.
    void Expect_Whole(const std::string &name) const
    {
        for (const char *suffix : skins::Skin_Suffixes)
            EXPECT_TRUE(fs::exists(Path(name, suffix))) << name << suffix;
    }
    // The tidy actions must leave both sides on the same catalogue index, so one number is checked
    // against the two.
    void Expect_Selected(int index) const
    {
        EXPECT_EQ(mixing.Selected(Side::Top), index);
        EXPECT_EQ(mixing.Selected(Side::Bottom), index);
    }

    // Built after the base fixture's members, as its path comes from one of them. It lies outside
    // the folder that Names() lists, so trashed files never show up there.
    test_support::Trash_Home trash_home{program.Path("data")};
};

TEST_F(Tidy, TrashKeepsThePlaceAndItsUndoBringsTheSkinBackSelected)
{
    List(Three);
    mixing.Select(Side::Top, 1);
    mixing.Select(Side::Bottom, 1);
    // Drops what listing and selecting reported, so that the count below is of the trash alone.
    recorder.events.clear();

    ASSERT_TRUE(mixing.Trash_Skin("S1").Done());
    EXPECT_EQ(mixing.Catalogue(), (std::vector<std::string>{"S0", "S2"}));
    // The index stays while the list closes up: 1 was S1 and is now S2, the skin that followed it.
    Expect_Selected(1);
    EXPECT_EQ(mixing.Name(Side::Top), "S2");
    EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "catalogue changed"), 1);
    for (const char *suffix : skins::Skin_Suffixes)
        EXPECT_FALSE(fs::exists(Path("S1", suffix))) << suffix;
    // Trashing may succeed and still leave no undo; the checks above hold on such a system too,
    // and only the rest is skipped.
    if (!mixing.Undoable())
        GTEST_SKIP() << "this system's trash gives no way back";
    EXPECT_EQ(mixing.Undoable()->kind, Undoable_Tidy::Kind::Trash);
    EXPECT_EQ(mixing.Undoable()->name, "S1");

    ASSERT_TRUE(mixing.Undo_Tidy().Done());
    EXPECT_EQ(mixing.Catalogue(), Three);
    Expect_Selected(1);
    EXPECT_EQ(mixing.Name(Side::Bottom), "S1");
    Expect_Whole("S1");
    EXPECT_TRUE(trash_home.Holds_Nothing());
    EXPECT_EQ(mixing.Undoable(), nullptr);
    // An undo is used up once it succeeds, so asking again finds nothing and must say so.
    EXPECT_EQ(mixing.Undo_Tidy().outcome, Outcome::Nothing_To_Undo);
}

TEST_F(Tidy, ATrashThatFailsAtItsThirdFilePutsTheTwoBeforeBack)
{
    List(Three);
#ifdef _WIN32
    // The calls a skin's trash makes: one a file, and, where the shell's
    // newer call is missing (Wine), one more that finds it so.
    test_support::Reset_Calls();
    // Trashes another skin only to count the calls a whole one takes, which leaves S1 untouched
    // for the failing run.
    ASSERT_TRUE(mixing.Trash_Skin("S2").Done());
    const int calls = test_support::Calls_Made(test_support::Call::Trash);
    test_support::Reset_Calls();
    recorder.events.clear();
    // Counts back from the end to skip a possible extra call at the start: 5 calls give 5 - 5 + 3
    // = 3, and 6 give 4, in both cases the third file's call.
    test_support::Fail_Call(test_support::Call::Trash, calls - 5 + 3, EACCES);
#else
    recorder.events.clear();
    test_support::Fail_Call(test_support::Call::Rename_No_Replace, 3, EACCES);
#endif
    const Tidy_Result result = mixing.Trash_Skin("S1");
    test_support::Reset_Calls();

    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.error, EACCES);
    EXPECT_EQ(result.failed_path, Path("S1", skins::Suffix_Third));
    // A failed trash offers no undo. On Windows the trash of S2 above may have left one, and that
    // must be gone as well.
    EXPECT_EQ(mixing.Undoable(), nullptr);
    // Where the trash tells no place for a file (the older Windows shell),
    // those trashed before cannot come back, and each is named.
    for (const char *suffix : skins::Skin_Suffixes) {
        const std::string path = Path("S1", suffix);
        // A path counts as stranded only when it is listed exactly once. The next check then wants
        // one of two things for each file: it is back in the folder, or it is named here, but not
        // both.
        const bool stranded = std::count(result.stranded.begin(), result.stranded.end(), path) == 1;
        EXPECT_NE(fs::exists(path), stranded) << path;
    }
#ifndef _WIN32
    EXPECT_TRUE(result.stranded.empty());
    EXPECT_TRUE(trash_home.Holds_Nothing());
    EXPECT_TRUE(recorder.events.empty());
#endif
}

TEST_F(Tidy, AnUndoWhoseNameIsTakenMeanwhileLeavesTheFilesInTheTrash)
{
    List(Three);
    ASSERT_TRUE(mixing.Trash_Skin("S1").Done());
    if (!mixing.Undoable())
        GTEST_SKIP() << "this system's trash gives no way back";
    test_support::Write_File(Path("S1", skins::Suffix_Ini), "another program's");

    const Tidy_Result refused = mixing.Undo_Tidy();
    EXPECT_EQ(refused.outcome, Outcome::Name_Taken);
    EXPECT_EQ(refused.failed_path, Path("S1", skins::Suffix_Ini));
    // The undo is all or nothing: one taken name, S1.ini, holds back the other four files of S1
    // although their names are free.
    EXPECT_EQ(Names(), (std::set<std::string>{"S01.bmp", "S02.bmp", "S03.bmp", "S0.ini", "S0.msk", "S21.bmp",
                                              "S22.bmp", "S23.bmp", "S2.ini", "S2.msk", "S1.ini"}));
    EXPECT_EQ(Read_File(Path("S1", skins::Suffix_Ini)), "another program's");
    // A refused undo is kept rather than used up, or the files in the trash could no longer be
    // brought back through the session.
    ASSERT_NE(mixing.Undoable(), nullptr);

    // Once the name is free again, the undo that stayed can be made.
    fs::remove(Path("S1", skins::Suffix_Ini));
    ASSERT_TRUE(mixing.Undo_Tidy().Done());
    Expect_Whole("S1");
}

TEST_F(Tidy, RenameSelectsTheRenamedSkinAndItsUndoTheOldName)
{
    List(Three);
    // The blanks around the new name are dropped before it is used: the catalogue, the files and
    // the undo record all carry "Zed".
    ASSERT_TRUE(mixing.Rename_Skin("S0", "  Zed ").Done());
    EXPECT_EQ(mixing.Catalogue(), (std::vector<std::string>{"S1", "S2", "Zed"}));
    // The selection follows the skin to its new place: "Zed" sorts behind S1 and S2, so index 0
    // becomes 2, and the undo below takes it back to 0.
    Expect_Selected(2);
    EXPECT_EQ(mixing.Name(Side::Top), "Zed");
    Expect_Whole("Zed");
    ASSERT_NE(mixing.Undoable(), nullptr);
    EXPECT_EQ(mixing.Undoable()->kind, Undoable_Tidy::Kind::Rename);
    EXPECT_EQ(mixing.Undoable()->new_name, "Zed");

    ASSERT_TRUE(mixing.Undo_Tidy().Done());
    EXPECT_EQ(mixing.Catalogue(), Three);
    Expect_Selected(0);
    Expect_Whole("S0");
}

TEST_F(Tidy, ARenameChangingTheLetterCaseAlone)
{
    List(Three);
    // Where the file system ignores case, "s1" already names the skin's own files, and that must
    // not be taken for a name in use.
    ASSERT_TRUE(mixing.Rename_Skin("S1", "s1").Done());
    Expect_Selected(1);
    EXPECT_EQ(mixing.Name(Side::Bottom), "s1");
    // Looks at the names as the folder lists them, because fs::exists would find either spelling
    // on a file system that ignores case.
    EXPECT_EQ(Names().count("s1.msk"), 1u);
    EXPECT_EQ(Names().count("S1.msk"), 0u);
}

TEST_F(Tidy, ARenameRefusedAsASaveChangesAndReportsNothing)
{
    List(Three);
    recorder.events.clear();
    const std::set<std::string> before = Names();

    const Tidy_Result refused = mixing.Rename_Skin("S0", "S2");
    EXPECT_EQ(refused.outcome, Outcome::Name_Refused);
    ASSERT_TRUE(refused.refusal);
    // A rename gives its reason in the same type as a refused save, and refusal is set to hold it.
    EXPECT_EQ(refused.refusal->reason, session::Save_Refusal::Reason::Name_In_Use);
    EXPECT_EQ(Names(), before);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(mixing.Undoable(), nullptr);
}

TEST_F(Tidy, ASkinGoneMeanwhileIsToldSo)
{
    List(Three);
    // The files go without a reload, so the session still has S1 in its catalogue and must find
    // out from the disk.
    for (const char *suffix : skins::Skin_Suffixes)
        fs::remove(Path("S1", suffix));
    EXPECT_EQ(mixing.Trash_Skin("S1").outcome, Outcome::Skin_Gone);
    EXPECT_EQ(mixing.Rename_Skin("S1", "New").outcome, Outcome::Skin_Gone);
}

TEST_F(Tidy, OneLevelOfUndoThatTheNextActionReplacesAndAnImportEnds)
{
    List(Three);
    ASSERT_TRUE(mixing.Rename_Skin("S0", "A").Done());
    ASSERT_TRUE(mixing.Rename_Skin("S2", "B").Done());
    ASSERT_NE(mixing.Undoable(), nullptr);
    // Only the latest rename is held, under the name the skin had before it; the one from S0 to A
    // can no longer be undone.
    EXPECT_EQ(mixing.Undoable()->name, "S2");
    // Forgetting drops the record and touches no file, so both skins keep their new names.
    mixing.Forget_Undo();
    EXPECT_EQ(mixing.Undo_Tidy().outcome, Outcome::Nothing_To_Undo);
    Expect_Whole("A");
    Expect_Whole("B");
}

TEST_F(Tidy, NamesTheFilesASkinLacks)
{
    List(Three);
    fs::remove(Path("S1", skins::Suffix_Third));
    fs::remove(Path("S1", skins::Suffix_Msk));
    // These are bare file names without the folder, unlike failed_path, and their order counts as
    // the vectors are compared whole.
    EXPECT_EQ(mixing.Missing_Files("S1"), (std::vector<std::string>{"S13.bmp", "S1.msk"}));
    EXPECT_TRUE(mixing.Missing_Files("S0").empty());
}

// A listener that tries a tidy action while a save writes its files.
class Meddler : public session::Listener
{
public:
    explicit Meddler(session::Mixing_Session &mixing) : mixing_(mixing) {}
    // Runs in the middle of Save, so both calls enter the session again while it is at work.
    void Mix_Starting() override
    {
        trash = mixing_.Trash_Skin("S1").outcome;
        rename = mixing_.Rename_Skin("S2", "Other").outcome;
    }
    // Both start as Done, a value the test does not accept, so it also fails if Mix_Starting is
    // never called.
    Outcome trash = Outcome::Done;
    Outcome rename = Outcome::Done;

private:
    session::Mixing_Session &mixing_;
};

TEST_F(Tidy, NoTidyActionRunsInsideASave)
{
    List(Three);
    Meddler meddler(mixing);
    mixing.Set_Listener(&meddler);
    // The refused calls must not disturb the save around them, which still has to succeed.
    ASSERT_TRUE(mixing.Save("New").Done());
    EXPECT_EQ(meddler.trash, Outcome::Busy);
    EXPECT_EQ(meddler.rename, Outcome::Busy);
    Expect_Whole("S1");
    Expect_Whole("S2");
}

} // namespace
