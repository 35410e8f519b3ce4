// The mixing session without a window: what each operation reports, in
// which order, and what a save writes and says.
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/path_spelling.h"
#include "session/mixing_session.h"
#include "settings/profile.h"
#include "settings/settings.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"
#include "support/skin_writer.h"

#include "session_fixture.h"

using test_support::Read_File;
using test_support::Scratch_Dir;
using test_support::Write_File;

namespace {

using session::Mixing_Session;
using session::Side;
using Refused = session::Save_Refusal::Reason;
using test_support::Skin_Files;

using session_suites::Session;

// ------------------------------------------------------------ order of reports

struct Order_Case {
    const char *title;
    std::vector<std::string> skins;
    bool linked;
    int top, bottom; // selections before the action
    std::function<void(Mixing_Session &)> action;
    std::vector<std::string> events;
};

void PrintTo(const Order_Case &c, std::ostream *out)
{
    *out << c.title;
}

class Order : public Session, public ::testing::WithParamInterface<Order_Case>
{
};

const std::vector<std::string> Three{"S0", "S1", "S2"};

const Order_Case Order_Cases[] = {
    {"a click names its skin and reloads the preview",
     Three,
     false,
     0,
     0,
     [](Mixing_Session &s) { s.Select(Side::Top, 2); },
     {"select top 2", "name top S2", "preview S21.bmp S02.bmp"}},
    {"a click on the selected item runs nothing",
     Three,
     true,
     1,
     1,
     [](Mixing_Session &s) { s.Select(Side::Bottom, 1); },
     {}},
    {"a linked click moves the other list too",
     Three,
     true,
     0,
     0,
     [](Mixing_Session &s) { s.Select(Side::Top, 2); },
     {"select top 2", "name top S2", "select bottom 2", "name bottom S2", "preview S21.bmp S22.bmp"}},
    {"a linked click on the bottom list moves the top list",
     Three,
     true,
     1,
     1,
     [](Mixing_Session &s) { s.Select(Side::Bottom, 0); },
     {"select top 0", "name top S0", "select bottom 0", "name bottom S0", "preview S01.bmp S02.bmp"}},
    {"an unlinked click never moves the other list",
     Three,
     false,
     0,
     1,
     [](Mixing_Session &s) { s.Select(Side::Bottom, 2); },
     {"select bottom 2", "name bottom S2", "preview S01.bmp S22.bmp"}},
    {"an index outside the list changes nothing",
     Three,
     false,
     0,
     0,
     [](Mixing_Session &s) { s.Select(Side::Top, 3); },
     {}},
    {"next selects, names and reloads once",
     Three,
     false,
     0,
     0,
     [](Mixing_Session &s) { s.Next(Side::Top); },
     {"select top 1", "name top S1", "preview S11.bmp S02.bmp"}},
    {"next on the last item wraps to the first",
     Three,
     false,
     0,
     2,
     [](Mixing_Session &s) { s.Next(Side::Bottom); },
     {"select bottom 0", "name bottom S0", "preview S01.bmp S02.bmp"}},
    {"prior on the first item wraps to the last",
     Three,
     false,
     0,
     0,
     [](Mixing_Session &s) { s.Prior(Side::Top); },
     {"select top 2", "name top S2", "preview S21.bmp S02.bmp"}},
    {"linked next reports each list and the preview once",
     Three,
     true,
     0,
     0,
     [](Mixing_Session &s) { s.Next(Side::Top); },
     {"select top 1", "name top S1", "select bottom 1", "name bottom S1", "preview S11.bmp S12.bmp"}},
    {"on a one-item list next only names and reloads",
     {"Solo"},
     false,
     0,
     0,
     [](Mixing_Session &s) { s.Next(Side::Top); },
     {"name top Solo", "preview Solo1.bmp Solo2.bmp"}},
    {"on an empty list prior and next do nothing",
     {},
     false,
     -1,
     -1,
     [](Mixing_Session &s) {
         s.Prior(Side::Top);
         s.Next(Side::Bottom);
     },
     {}},
    {"the padlock moves neither list", Three, false, 0, 2, [](Mixing_Session &s) { s.Toggle_Link(); }, {"link on"}},
    {"Reload_Catalogue names, selects and reloads once",
     Three,
     false,
     2,
     1,
     [](Mixing_Session &s) { s.Reload_Catalogue(); },
     {"catalogue will change", "catalogue changed", "select top 0", "name top S0", "select bottom 0",
      "name bottom S0", "preview S01.bmp S02.bmp"}},
    {"Reload_Catalogue while linked: the bottom list follows the top one",
     Three,
     true,
     1,
     1,
     [](Mixing_Session &s) { s.Reload_Catalogue(); },
     {"catalogue will change", "catalogue changed", "select top 0", "name top S0", "select bottom 0",
      "name bottom S0", "preview S01.bmp S02.bmp"}},
    {"Reload_Catalogue on an empty directory names nothing and still reloads",
     {},
     false,
     -1,
     -1,
     [](Mixing_Session &s) { s.Reload_Catalogue(); },
     {"catalogue will change", "catalogue changed", "name top ", "name bottom ", "preview 1.bmp 2.bmp"}},
    {"the height switches both ways",
     Three,
     false,
     0,
     0,
     [](Mixing_Session &s) {
         s.Toggle_Height();
         s.Set_Short_Height(true);
         s.Toggle_Height();
     },
     {"height short", "height full"}},
};

TEST_P(Order, EachChangeIsReportedOnceAsTheActionEnds)
{
    const Order_Case &c = GetParam();
    List(c.skins);
    mixing.Select(Side::Top, c.top);
    mixing.Select(Side::Bottom, c.bottom);
    if (c.linked)
        mixing.Toggle_Link();
    recorder.events.clear();

    c.action(mixing);

    EXPECT_EQ(recorder.events, c.events);
}

INSTANTIATE_TEST_SUITE_P(Session, Order, ::testing::ValuesIn(Order_Cases));

TEST_F(Session, EverySelectionPathLeavesNamesAndSelectionsAgreeing)
{
    List(Three);
    mixing.Toggle_Link();
    for (const auto &step :
         std::vector<std::function<void()>>{[&] { mixing.Select(Side::Top, 2); }, [&] { mixing.Next(Side::Bottom); },
                                            [&] { mixing.Prior(Side::Top); },
                                            [&] { mixing.Select(Side::Bottom, 1); }}) {
        step();
        EXPECT_EQ(mixing.Selected(Side::Top), mixing.Selected(Side::Bottom));
        EXPECT_EQ(mixing.Name(Side::Top), mixing.Item(mixing.Selected(Side::Top)));
        EXPECT_EQ(mixing.Name(Side::Bottom), mixing.Name(Side::Top));
    }
}

// One user action, however deep its nested handling, reports each thing it
// changed once.
TEST_F(Session, AnActionReportsEachChangeOnce)
{
    List(Three);
    mixing.Toggle_Link();
    for (const auto &action :
         std::vector<std::function<void()>>{[&] { mixing.Next(Side::Top); }, [&] { mixing.Select(Side::Bottom, 0); },
                                            [&] { mixing.Reload_Catalogue(); }, [&] { mixing.Save("New"); },
                                            [&] { mixing.Request_Preview(); }}) {
        recorder.events.clear();
        action();
        // What each report is about: a side's selection or name, the
        // preview, or the whole report for the others.
        std::vector<std::string> kinds;
        for (const std::string &event : recorder.events) {
            const std::string first = event.substr(0, event.find(' '));
            kinds.push_back(first == "select" || first == "name" ? event.substr(0, event.find(' ', first.size() + 1))
                            : first == "preview"                 ? first
                                                                 : event);
        }
        std::sort(kinds.begin(), kinds.end());
        EXPECT_EQ(std::adjacent_find(kinds.begin(), kinds.end()), kinds.end())
            << ::testing::PrintToString(recorder.events);
    }
}

// ------------------------------------------------------------ the catalogue

TEST_F(Session, NamesBeyondAsciiRoundTrip)
{
    const std::string accented = "\xC3\x89t\xC3\xA9"; // "Été" in UTF-8
    List({accented, "Plain"});
    mixing.Select(Side::Top, 1);
    mixing.Select(Side::Bottom, 0);
    ASSERT_EQ(mixing.Catalogue(), (std::vector<std::string>{"Plain", accented}));
    EXPECT_EQ(recorder.events.back(), "preview " + accented + "1.bmp Plain2.bmp");

    ASSERT_TRUE(mixing.Save(accented + "2").Done());
    EXPECT_EQ(Read_File(dir.Path(accented + "21.bmp")), "top picture");
    EXPECT_EQ(mixing.Name(Side::Top), accented + "2");
}

// Neither the directory listed last nor the working directory stands in for
// one that cannot be listed: the lists would name skins that the preview and
// the save do not find.
TEST_F(Session, ADirectoryThatCannotBeListedEmptiesBothLists)
{
    List({"Kept"});
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    const std::string missing = dir.Path("missing");
    mixing.Set_Directory(missing);
    mixing.Reload_Catalogue();
    // A session made here, as at start, with a relative name for nothing.
    session::Mixing_Session started;
    started.Set_Directory("missing");
    started.Reload_Catalogue();
    std::filesystem::current_path(before);

    EXPECT_TRUE(started.Catalogue().empty());
    EXPECT_TRUE(mixing.Catalogue().empty());
    EXPECT_EQ(mixing.Name(Side::Top), "");
    EXPECT_EQ(mixing.Name(Side::Bottom), "");
    EXPECT_EQ(mixing.Selected(Side::Top), -1);
    EXPECT_EQ(mixing.Directory(), missing);
    EXPECT_EQ(recorder.events.back(), "preview missing/1.bmp missing/2.bmp");
}

// ------------------------------------------------------------ saving

struct Save_Case {
    const char *title;
    std::string typed;
    std::function<void(const Scratch_Dir &)> prepare;
    std::optional<Refused> refused;     // nullopt: the skin is written, whole or in part
    std::vector<std::string> unwritten; // file name, failed file name, errno (* for any)
};

void PrintTo(const Save_Case &c, std::ostream *out)
{
    *out << c.title;
}

class Saving : public Session, public ::testing::WithParamInterface<Save_Case>
{
};

const Save_Case Save_Cases[] = {
    {"a free name is written whole", "New", [](const Scratch_Dir &) {}, std::nullopt, {}},
    {"spaces around the name are dropped", "  New  ", [](const Scratch_Dir &) {}, std::nullopt, {}},
    {"a taken top picture refuses",
     "New",
     [](const Scratch_Dir &d) { Write_File(d.Path("New1.bmp"), "old"); },
     Refused::Name_In_Use,
     {}},
    {"a taken third picture refuses",
     "New",
     [](const Scratch_Dir &d) { Write_File(d.Path("New3.bmp"), "old"); },
     Refused::Name_In_Use,
     {}},
    {"a taken .ini alone does not refuse",
     "New",
     [](const Scratch_Dir &d) { Write_File(d.Path("New.ini"), "old"); },
     std::nullopt,
     {}},
    {"a name with a separator is refused", "a/b", [](const Scratch_Dir &) {}, Refused::Not_A_Skin_Name, {}},
    {"a name with a control character is refused",
     "New\tTab",
     [](const Scratch_Dir &) {},
     Refused::Not_A_Skin_Name,
     {}},
    {"a .msk name taken by a directory is written in part",
     "New",
     [](const Scratch_Dir &d) { std::filesystem::create_directory(d.Path("New.msk")); },
     std::nullopt,
     {"New.msk New.msk *"}},
    {"a missing source is named with its reason",
     "New",
     [](const Scratch_Dir &d) { std::filesystem::remove(d.Path("Bottom3.bmp")); },
     std::nullopt,
     {"New3.bmp Bottom3.bmp " + std::to_string(ENOENT)}},
};

std::string Name_Of(const std::string &path)
{
    return std::filesystem::path(path).filename().string();
}

TEST_P(Saving, SaysWhatHappenedAndSelectsWhatWasWritten)
{
    const Save_Case &c = GetParam();
    List({"Bottom", "Top"});
    mixing.Select(Side::Top, 1);
    c.prepare(dir);
    const std::vector<std::string> before = mixing.Catalogue();
    recorder.events.clear();

    const session::Save_Result result = mixing.Save(c.typed);

    ASSERT_EQ(result.refusal.has_value(), c.refused.has_value());
    if (c.refused) {
        EXPECT_EQ(result.refusal->reason, *c.refused);
    }
    std::vector<std::string> unwritten;
    for (std::size_t i = 0; i < result.unwritten.size(); ++i) {
        const session::Unwritten_File &file = result.unwritten[i];
        EXPECT_NE(file.error, 0);
        const bool any_error = i < c.unwritten.size() && c.unwritten[i].back() == '*';
        unwritten.push_back(Name_Of(file.path) + " " + Name_Of(file.failed_path) + " "
                            + (any_error ? "*" : std::to_string(file.error)));
    }
    EXPECT_EQ(unwritten, c.unwritten);

    if (c.refused) {
        EXPECT_TRUE(recorder.events.empty());
        EXPECT_EQ(mixing.Catalogue(), before);
        EXPECT_FALSE(std::filesystem::exists(dir.Path("New2.bmp")));
        return;
    }
    // The view may paint once, between the copies and the merge.
    ASSERT_GE(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[0], "mix starting");
    EXPECT_EQ(recorder.events[1], "files copied");
    EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "files copied"), 1);
    EXPECT_EQ(Read_File(dir.Path("New1.bmp")), "top picture");
    EXPECT_EQ(mixing.Item(mixing.Selected(Side::Top)), "New");
    EXPECT_EQ(mixing.Name(Side::Top), "New");
    EXPECT_EQ(mixing.Name(Side::Bottom), "New");
    EXPECT_EQ(mixing.Selected(Side::Bottom), mixing.Selected(Side::Top));
}

INSTANTIATE_TEST_SUITE_P(Session, Saving, ::testing::ValuesIn(Save_Cases));

TEST_F(Session, ASaveMixesTheNamesChosenWhenItStarts)
{
    ASSERT_TRUE(test_support::Write_Skin_Files(dir.Path(),
                                               {"A", "top A", "bottom A", "third A", "ini A", "T a\r\nB a\r\n"}));
    ASSERT_TRUE(test_support::Write_Skin_Files(dir.Path(),
                                               {"B", "top B", "bottom B", "third B", "ini B", "T b\r\nB b\r\n"}));
    List({});
    mixing.Select(Side::Top, 1);
    // The user picks another top while the save lets the window paint.
    recorder.while_files_copied = [&] { mixing.Select(Side::Top, 0); };
    ASSERT_TRUE(mixing.Save("New").Done());

    EXPECT_EQ(Read_File(dir.Path("New1.bmp")), "top B");
    EXPECT_EQ(Read_File(dir.Path("New2.bmp")), "bottom A");
    EXPECT_EQ(Read_File(dir.Path("New.ini")), "ini A");
    EXPECT_EQ(Read_File(dir.Path("New.msk")), "T b\r\nB a\r\n");
}

TEST_F(Session, ASecondSaveUnderTheSameNameIsRefused)
{
    List({"A"});
    ASSERT_TRUE(mixing.Save("Twice").Done());
    EXPECT_EQ(mixing.Save("Twice").refusal->reason, Refused::Name_In_Use);
}

// ------------------------------------------------------------ settings and language

TEST_F(Session, WithoutSettingsTheDefaultsStay)
{
    mixing.Set_Directory(program.Path() + "/Skins");
    mixing.Read_Settings(program.Path("quarvel.ini"));
    mixing.Apply_Stored_Language();
    EXPECT_EQ(mixing.Directory(), program.Path() + "/Skins");
    EXPECT_EQ(mixing.Language_Code(), "FR");
}

struct Language_Case {
    const char *stored;
    const char *code;
};

class Stored_Language : public Session, public ::testing::WithParamInterface<Language_Case>
{
};

TEST_P(Stored_Language, OnlyExactlyEnGivesEnglish)
{
    const std::string path = program.Path("quarvel.ini");
    // As a hand may have written it.
    ASSERT_TRUE(settings::Write_Profile_Strings(
        path, "Skins", {{"Repertoire", "/somewhere/skins"}, {"Langue", GetParam().stored}}));
    mixing.Set_Listener(&recorder);
    mixing.Read_Settings(path);
    mixing.Apply_Stored_Language();
    EXPECT_EQ(mixing.Directory(), "/somewhere/skins");
    EXPECT_EQ(mixing.Language_Code(), GetParam().code);
    EXPECT_EQ(recorder.events, std::vector<std::string>{std::string("language ") + GetParam().code});
}

INSTANTIATE_TEST_SUITE_P(Session, Stored_Language,
                         ::testing::Values(Language_Case{"EN", "EN"}, Language_Case{"FR", "FR"},
                                           Language_Case{"en", "FR"}, Language_Case{"", "FR"},
                                           Language_Case{"DE", "FR"}));

TEST_F(Session, TheLanguageSwitchGoesBackAndForth)
{
    mixing.Apply_Stored_Language();
    mixing.Switch_Language();
    EXPECT_EQ(mixing.Language_Code(), "EN");
    EXPECT_EQ(mixing.Language(), lang::Language::English);
    mixing.Switch_Language();
    EXPECT_EQ(mixing.Language_Code(), "FR");
}

TEST_F(Session, SettingsWrittenAtCloseAreReadAtTheNextStart)
{
    mixing.Set_Directory(dir.Path());
    mixing.Apply_Stored_Language();
    mixing.Switch_Language();
    const std::string config = program.Path("config/quarvel");
    const session::Settings_Place place{config + "/quarvel.ini", config + "/quarvel.ini", config};
    ASSERT_TRUE(mixing.Write_Settings(place));

    Mixing_Session next;
    next.Read_Settings(place.read_path);
    next.Apply_Stored_Language();
    EXPECT_EQ(next.Directory(), files::Program_Spelling(dir.Path())) << "as the program spells paths";
    EXPECT_EQ(next.Language(), lang::Language::English);
}

// The start: the default directory, unless the settings name another; only
// the default in use is made from the samples.
TEST_F(Session, StartMakesTheDefaultDirectoryOnlyWhenItIsInUse)
{
    const std::string samples = program.Path("samples");
    std::filesystem::create_directory(samples);
    Write_File(samples + "/Classic2.bmp", "sample");
    const std::string config = program.Path("config");
    std::filesystem::create_directory(config);
    session::Program_Places places{{config + "/quarvel.ini", config + "/quarvel.ini", config},
                                   program.Path("data/Skins"),
                                   samples};

    EXPECT_TRUE(mixing.Start(places).empty());
    EXPECT_EQ(mixing.Directory(), places.default_skins_directory);
    EXPECT_EQ(Read_File(places.default_skins_directory + "/Classic2.bmp"), "sample");

    ASSERT_TRUE(settings::Write_Profile_Strings(places.settings.write_path, "Skins", {{"Repertoire", dir.Path()}}));
    places.default_skins_directory = program.Path("elsewhere/Skins");
    Mixing_Session next;
    EXPECT_TRUE(next.Start(places).empty());
    EXPECT_EQ(next.Directory(), files::Program_Spelling(dir.Path()));
    EXPECT_FALSE(std::filesystem::exists(places.default_skins_directory));
}

TEST_F(Session, StartTellsTheStepsThatFailed)
{
    Write_File(program.Path("data"), "a file where the directory goes");
    const std::string samples = program.Path("samples");
    std::filesystem::create_directory(samples);
    const session::Program_Places places{{"", "", ""}, program.Path("data/Skins"), samples};
    const std::vector<session::Preparation_Failure> failures = mixing.Start(places);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, places.default_skins_directory);
    EXPECT_EQ(failures[0].error, ENOTDIR);
    EXPECT_EQ(mixing.Directory(), places.default_skins_directory) << "the start goes on with it";
}

TEST_F(Session, SettingsThatCannotBeWrittenSaySo)
{
    std::filesystem::create_directory(program.Path("quarvel.ini"));
    const std::string path = program.Path("quarvel.ini");
    EXPECT_FALSE(mixing.Write_Settings({path, path, ""}));
}

} // namespace
