// The catalogue listed afresh after other programs changed the skins
// directory: each list keeps its skin by name, or takes the one now at its
// place, and the session reports the change once.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "session/kept_place.h"
#include "session/mixing_session.h"
#include "support/scratch_dir.h"
#include "support/skin_writer.h"

#include "session_fixture.h"

namespace {

namespace fs = std::filesystem;
using session::Place_After_Relist;
using session::Side;
using session_suites::Session;
using Names = std::vector<std::string>;

// ------------------------------------------------------------ the place rule

struct Place_Case {
    const char *title;
    Names before;
    int selected;
    Names after;
    int expected;
};

void PrintTo(const Place_Case &c, std::ostream *out)
{
    *out << c.title;
}

class Place : public ::testing::TestWithParam<Place_Case>
{
};

const Place_Case Place_Cases[] = {
    {"a skin kept stays chosen, wherever it moved", {"B", "D"}, 1, {"A", "B", "C", "D"}, 3},
    {"a skin gone gives way to the next one", {"A", "B", "C"}, 1, {"A", "C"}, 1},
    {"the next one is found in order, not by index", {"A", "B", "C"}, 1, {"0", "1", "A", "C"}, 3},
    {"a skin added where one went takes its place", {"A", "B", "C"}, 1, {"A", "Bb", "C"}, 1},
    {"the last skin gone gives way to the new last", {"A", "B", "C"}, 2, {"A", "B"}, 1},
    {"order ignores letter case", {"a", "B", "c"}, 1, {"A", "C"}, 1},
    {"a name that differs only in case stands at the same place", {"Ab", "c"}, 0, {"AB", "c"}, 0},
    {"of equal names the same one is kept", {"X", "X", "Y"}, 1, {"W", "X", "X", "Y"}, 2},
    {"of equal names one gone gives the one left", {"X", "X"}, 1, {"X"}, 0},
    {"no selection takes the first skin", {}, -1, {"A", "B"}, 0},
    {"an empty catalogue leaves no selection", {"A"}, 0, {}, -1},
    // "a!2.bmp" < "a*2.bmp" < "a2.bmp" < "b2.bmp", where "a" < "a!" < "a*" < "b".
    {"the order is the bottom pictures' names', not the skin names'", {"a!", "a", "b"}, 1, {"a!", "a*", "b"}, 2},
};

TEST_P(Place, FollowsTheSkinByNameOrItsPlace)
{
    const Place_Case &c = GetParam();
    EXPECT_EQ(Place_After_Relist(c.before, c.selected, c.after), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Relist, Place, ::testing::ValuesIn(Place_Cases));

// ------------------------------------------------------------ the session

class Relist : public Session
{
protected:
    void Write(const std::string &name)
    {
        ASSERT_TRUE(test_support::Write_Skin_Files(dir.Path(), test_support::Skin_Files{name}));
    }
    void Remove(const std::string &name)
    {
        for (const char *suffix : skins::Skin_Suffixes)
            fs::remove(dir.Path(name + suffix));
    }
    void Rename(const std::string &from, const std::string &to)
    {
        for (const char *suffix : skins::Skin_Suffixes)
            fs::rename(dir.Path(from + suffix), dir.Path(to + suffix));
    }
    // Chooses in both lists, then starts recording.
    void Choose(int top, int bottom, bool linked = false)
    {
        mixing.Select(Side::Top, top);
        mixing.Select(Side::Bottom, bottom);
        if (linked)
            mixing.Toggle_Link();
        recorder.events.clear();
    }
};

TEST_F(Relist, ASkinAddedElsewhereIsListedAndBothChoicesStay)
{
    List({"A", "C"});
    Choose(1, 0);
    Write("B");

    mixing.Relist_Catalogue();

    EXPECT_EQ(mixing.Catalogue(), (Names{"A", "B", "C"}));
    EXPECT_EQ(recorder.events, (Names{"catalogue will change", "catalogue changed", "select top 2",
                                      "select bottom 0", "preview C1.bmp A2.bmp"}));
    EXPECT_EQ(mixing.Name(Side::Top), "C");
}

TEST_F(Relist, ASkinRemovedElsewhereGivesWayToTheNextOneAndItsNameAndPreviewFollow)
{
    List({"A", "B", "C"});
    Choose(1, 2);
    Remove("B");
    Remove("C");

    mixing.Relist_Catalogue();

    EXPECT_EQ(mixing.Catalogue(), (Names{"A"}));
    EXPECT_EQ(recorder.events, (Names{"catalogue will change", "catalogue changed", "select top 0", "name top A",
                                      "select bottom 0", "name bottom A", "preview A1.bmp A2.bmp"}));
}

TEST_F(Relist, ARenamedSkinStaysChosenUnderItsNewName)
{
    List({"A", "B", "C"});
    Choose(1, 0);
    Rename("B", "Bb");

    mixing.Relist_Catalogue();

    EXPECT_EQ(mixing.Catalogue(), (Names{"A", "Bb", "C"}));
    EXPECT_EQ(mixing.Selected(Side::Top), 1);
    EXPECT_EQ(mixing.Name(Side::Top), "Bb");
    EXPECT_EQ(mixing.Name(Side::Bottom), "A");
}

// The link aligns the lists at the next selection, never on its own: two
// lists apart stay apart, each on its skin.
TEST_F(Relist, LinkedListsApartEachKeepTheirSkinAndTheLink)
{
    List({"A", "C", "E"});
    mixing.Select(Side::Top, 2);
    Choose(2, 0, true);
    Write("B");
    Write("D");

    mixing.Relist_Catalogue();

    EXPECT_EQ(mixing.Selected(Side::Top), 4);
    EXPECT_EQ(mixing.Selected(Side::Bottom), 0);
    EXPECT_TRUE(mixing.Linked());
    EXPECT_EQ(mixing.Name(Side::Top), "E");
}

// Files of no skin's catalogue entry change nothing shown; the preview is
// asked for again, as a picture may have been replaced.
TEST_F(Relist, OtherFilesChangeNothingButThePreviewsFiles)
{
    List({"A", "B"});
    Choose(1, 0);
    ASSERT_TRUE(test_support::Write_File(dir.Path("notes.txt"), "x"));
    ASSERT_TRUE(test_support::Write_Skin_Files(dir.Path(), test_support::Skin_Files{"Half", {}, std::nullopt}));

    mixing.Relist_Catalogue();

    EXPECT_EQ(recorder.events, (Names{"preview B1.bmp A2.bmp"}));
}

TEST_F(Relist, ADirectoryRemovedEmptiesTheListsAndItsReturnFillsThem)
{
    List({"A", "B"});
    Choose(1, 1);
    fs::remove_all(dir.Path());

    mixing.Relist_Catalogue();
    EXPECT_TRUE(mixing.Catalogue().empty());
    EXPECT_EQ(mixing.Selected(Side::Top), -1);
    EXPECT_EQ(mixing.Name(Side::Top), "");
    EXPECT_EQ(mixing.Name(Side::Bottom), "");

    fs::create_directory(dir.Path());
    Write("B");
    Write("C");
    mixing.Relist_Catalogue();
    EXPECT_EQ(mixing.Catalogue(), (Names{"B", "C"}));
    EXPECT_EQ(mixing.Selected(Side::Top), 0);
    EXPECT_EQ(mixing.Name(Side::Bottom), "B");
}

// A relist asked for while a save runs (another program wrote a skin
// meanwhile) waits for the save's own listing, then adds what is new and
// leaves the new skin chosen.
TEST_F(Relist, ASaveIsNeverRelistedInTheMiddle)
{
    List({"A", "B"});
    Choose(0, 1);
    std::vector<std::string> during;
    recorder.while_files_copied = [&] {
        Write("Other");
        mixing.Relist_Catalogue();
        during = mixing.Catalogue();
    };
    const session::Save_Result result = mixing.Save("New");

    ASSERT_TRUE(result.Done());
    EXPECT_EQ(during, (Names{"A", "B"}));
    EXPECT_EQ(mixing.Catalogue(), (Names{"A", "B", "New", "Other"}));
    EXPECT_EQ(mixing.Name(Side::Top), "New");
    EXPECT_EQ(mixing.Selected(Side::Bottom), 2);
    // The save and the relist it held back are one action: the catalogue's
    // change and the preview are each reported once.
    EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "catalogue changed"), 1);
    EXPECT_EQ(std::count_if(recorder.events.begin(), recorder.events.end(),
                            [](const std::string &event) { return event.rfind("preview ", 0) == 0; }),
              1);
}

} // namespace
