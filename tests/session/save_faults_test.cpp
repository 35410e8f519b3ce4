// A whole save, through the session and through quarvel-mix, with each
// system call of each kind made to fail in turn: whatever fails, the user
// is told the truth, and no file is lost or left half-written.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "session/mixing_session.h"
#include "settings/settings.h"
#include "support/call_faults.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

using test_support::Entries_Below;
using test_support::Read_File;
using test_support::Scratch_Dir;
using test_support::Write_File;

namespace {

using test_support::Call;

struct File_State {
    std::string bytes;
    unsigned mode = 0;
    bool operator==(const File_State &other) const { return bytes == other.bytes && mode == other.mode; }
};
using Directory_State = std::map<std::string, File_State>; // file name -> state

Directory_State State_Of(const std::string &directory)
{
    Directory_State state;
    for (const auto &entry : std::filesystem::directory_iterator(directory)) {
        const std::filesystem::perms mode = std::filesystem::symlink_status(entry.path()).permissions();
        state[entry.path().filename().u8string()] = {Read_File(entry.path().u8string()).value_or("<not a file>"),
                                                     static_cast<unsigned>(mode & std::filesystem::perms::mask)};
    }
    return state;
}

const char *const New_Files[] = {"New1.bmp", "New2.bmp", "New3.bmp", "New.ini", "New.msk"};

// The sources, large enough that a copy takes several reads and writes.
const Directory_State Sources = {
    {"Top1.bmp", {std::string(600 * 1024, 't'), 0644}},
    {"Top2.bmp", {"top 2", 0644}},
    {"Top3.bmp", {"top 3", 0644}},
    {"Top.ini", {"top ini", 0644}},
    {"Top.msk", {"T1\r\nB1\r\n", 0644}},
    {"Bot1.bmp", {"bottom 1", 0644}},
    {"Bot2.bmp", {std::string(300 * 1024, 'b'), 0644}},
    {"Bot3.bmp", {"bottom 3", 0644}},
    {"Bot.ini", {"bottom ini", 0644}},
    {"Bot.msk", {"T2\r\nB2\r\n", 0644}},
};

// What a whole save makes.
const std::map<std::string, std::string> Made = {
    {"New1.bmp", std::string(600 * 1024, 't')},
    {"New2.bmp", std::string(300 * 1024, 'b')},
    {"New3.bmp", "bottom 3"},
    {"New.ini", "bottom ini"},
    {"New.msk", "T1\r\nB2\r\n"},
};

enum class Scenario { Fresh, Older_Files, Name_In_Use };

const char *Name_Of(Scenario scenario)
{
    switch (scenario) {
    case Scenario::Fresh:
        return "fresh";
    case Scenario::Older_Files:
        return "older .ini and .msk";
    case Scenario::Name_In_Use:
        return "name in use";
    }
    return "?";
}

// What the save said: whether it called itself done, whether it refused,
// and each new file it named (as a file name), as often as it named it.
struct Told {
    bool done = false;
    bool refused = false;
    std::vector<std::string> named;
};

void Prepare(const std::string &directory, Scenario scenario)
{
    for (const auto &[name, state] : Sources) {
        Write_File(directory + "/" + name, state.bytes);
        std::filesystem::permissions(directory + "/" + name, std::filesystem::perms(state.mode));
    }
    if (scenario == Scenario::Older_Files) {
        Write_File(directory + "/New.ini", "old ini");
        std::filesystem::permissions(directory + "/New.ini", std::filesystem::perms(0640));
        Write_File(directory + "/New.msk", "old msk");
        std::filesystem::permissions(directory + "/New.msk", std::filesystem::perms(0600));
    }
    if (scenario == Scenario::Name_In_Use)
        Write_File(directory + "/New2.bmp", "someone's picture");
}

// Each runner arms the fault just before the save itself, after any set-up.
using Arm = std::function<void()>;

Told Save_Through_Session(const std::string &directory, const Arm &arm)
{
    session::Mixing_Session session;
    session.Set_Directory(directory);
    session.Reload_Catalogue();
    const std::vector<std::string> &catalogue = session.Catalogue();
    const auto index_of = [&](const char *name) {
        return static_cast<int>(std::find(catalogue.begin(), catalogue.end(), name) - catalogue.begin());
    };
    session.Select(session::Side::Top, index_of("Top"));
    session.Select(session::Side::Bottom, index_of("Bot"));
    EXPECT_EQ(session.Name(session::Side::Top), "Top");
    EXPECT_EQ(session.Name(session::Side::Bottom), "Bot");

    arm();
    const session::Save_Result result = session.Save("New");
    Told told;
    told.done = result.Done();
    told.refused = result.refusal.has_value();
    for (const session::Unwritten_File &file : result.unwritten)
        told.named.push_back(std::filesystem::path(file.path).filename().string());
    return told;
}

// quarvel-mix names each file it could not write on a line of its own:
// "quarvel-mix: '<path>' not written: ..." or "... written, but ...".
Told Save_Through_Quarvel_Mix(const std::string &directory, const Arm &arm)
{
    const cli::Command command = cli::Parse_Command_Line({"mix", directory, "Top", "Bot", "New"});
    std::ostringstream out, err;
    arm();
    const int status = cli::Run(command, out, err);
    Told told;
    told.done = status == cli::Exit_Done && err.str().empty();
    // A directory that cannot be listed is refused too, before anything is written.
    told.refused = status == cli::Exit_Refused || status == cli::Exit_Usage;
    std::istringstream lines(err.str());
    const std::string prefix = "quarvel-mix: '" + directory + char(std::filesystem::path::preferred_separator);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(prefix, 0) == 0 && !told.refused)
            told.named.push_back(line.substr(prefix.size(), line.find('\'', prefix.size()) - prefix.size()));
    }
    EXPECT_TRUE(status != cli::Exit_Usage || err.str().find("cannot list") != std::string::npos) << err.str();
    return told;
}

using Runner = Told (*)(const std::string &, const Arm &);

// Checks what a user relies on after one save; `what` says which run it was.
void Check_Save(const std::string &directory, Scenario scenario, const Directory_State &before, const Told &told,
                const std::string &what)
{
    const Directory_State after = State_Of(directory);
    // Permissions as the system kept them when they were set: Windows has
    // only read-only or not.
    for (const auto &[name, state] : Sources) {
        const File_State as_prepared{state.bytes, before.at(name).mode};
        EXPECT_EQ(after.at(name), as_prepared) << what << ": the source " << name << " changed";
    }
    for (const auto &[name, state] : after) {
        const bool known = Sources.count(name) || Made.count(name);
        EXPECT_TRUE(known) << what << ": " << name << " was left behind";
    }
    if (scenario == Scenario::Name_In_Use || told.refused) {
        EXPECT_FALSE(told.done) << what;
        EXPECT_TRUE(told.refused) << what;
        EXPECT_EQ(after, before) << what << ": a refused save changed the directory";
        return;
    }
    bool all_exact = true;
    for (const char *name : New_Files) {
        const auto now = after.find(name);
        const bool exact = now != after.end() && now->second.bytes == Made.at(name);
        all_exact = all_exact && exact;
        const auto old = before.find(name);
        if (!exact) {
            EXPECT_EQ(std::count(told.named.begin(), told.named.end(), name), 1)
                << what << ": " << name << " is not as made, and must be named once";
            // Never a part: the old file whole, or no file.
            if (old != before.end()) {
                EXPECT_EQ(now->second, old->second) << what << ": " << name << " is neither old nor new";
            } else {
                EXPECT_EQ(now, after.end()) << what << ": " << name << " is partly written";
            }
        } else if (old != before.end()) {
            EXPECT_EQ(now->second.mode, old->second.mode) << what << ": " << name << " lost its permissions";
        }
        EXPECT_LE(std::count(told.named.begin(), told.named.end(), name), 1) << what << ": " << name;
    }
    if (told.done) {
        EXPECT_TRUE(all_exact) << what << ": success told, but not every file is as made";
    }
    EXPECT_EQ(told.done, told.named.empty()) << what;
}

// The error each kind of call fails with: what a user meets most often.
int Error_For(Call call)
{
    switch (call) {
    case Call::Open:
        return EACCES;
    case Call::Write:
        return ENOSPC;
    case Call::Chmod:
        return EPERM;
    default:
        return EIO;
    }
}

struct Sweep_Case {
    const char *label;
    Runner run;
};

class Save_Under_Faults : public testing::TestWithParam<Sweep_Case>
{
};

TEST_P(Save_Under_Faults, EveryCallOfEveryKindFailingInTurn)
{
    const Runner run = GetParam().run;
    for (const Scenario scenario : {Scenario::Fresh, Scenario::Older_Files, Scenario::Name_In_Use}) {
        // A save without faults, counting its calls.
        std::map<Call, int> made;
        {
            Scratch_Dir dir;
            Prepare(dir.Path(), scenario);
            const Directory_State before = State_Of(dir.Path());
            const Told told = run(dir.Path(), test_support::Reset_Calls);
            for (const Call call : test_support::All_Calls)
                made[call] = test_support::Calls_Made(call);
            test_support::Reset_Calls();
            Check_Save(dir.Path(), scenario, before, told, Name_Of(scenario));
            EXPECT_EQ(told.done, scenario != Scenario::Name_In_Use);
        }
        std::cout << GetParam().label << ", " << Name_Of(scenario) << ":";
        for (const auto &[call, count] : made)
            std::cout << ' ' << test_support::Name_Of(call) << ' ' << count;
        std::cout << '\n';

        for (const auto &[call, count] : made) {
            std::vector<int> errors{Error_For(call)};
            // The first open of each replacement asks for an unnamed file.
            if (call == Call::Open)
                errors.push_back(EOPNOTSUPP);
            for (const int error : errors) {
                for (int nth = 1; nth <= count; ++nth) {
                    Scratch_Dir dir;
                    Prepare(dir.Path(), scenario);
                    const Directory_State before = State_Of(dir.Path());
                    const Told told = run(dir.Path(), [&] { test_support::Fail_Call(call, nth, error); });
                    test_support::Reset_Calls();
                    std::ostringstream what;
                    what << Name_Of(scenario) << ", " << test_support::Name_Of(call) << " #" << nth
                         << " failing with " << std::strerror(error);
                    Check_Save(dir.Path(), scenario, before, told, what.str());
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, Save_Under_Faults,
                         testing::Values(Sweep_Case{"session", Save_Through_Session},
                                         Sweep_Case{"quarvel-mix", Save_Through_Quarvel_Mix}),
                         [](const auto &info) { return info.index == 0 ? "Session" : "QuarvelMix"; });

// Closing writes the settings file; a failure at any call of that write
// leaves it wholly old or wholly new.
TEST(Settings_Under_Faults, EveryCallOfTheWriteFailingInTurn)
{
    const std::string old_content = "; mine\r\n[Skins]\r\nRepertoire=/old\r\nLangue=EN\r\n";
    const auto write = [&](const std::string &path) {
        session::Mixing_Session session;
        session.Set_Directory("/new/skins");
        return session.Write_Settings({path, path, {}});
    };
    std::map<Call, int> made;
    std::string new_content;
    {
        Scratch_Dir dir;
        const std::string path = dir.Path("quarvel.ini");
        Write_File(path, old_content);
        test_support::Reset_Calls();
        ASSERT_TRUE(write(path));
        for (const Call call : test_support::All_Calls)
            made[call] = test_support::Calls_Made(call);
        test_support::Reset_Calls();
        new_content = *Read_File(path);
        ASSERT_NE(new_content, old_content);
    }
    std::cout << "settings write:";
    for (const auto &[call, count] : made)
        std::cout << ' ' << test_support::Name_Of(call) << ' ' << count;
    std::cout << '\n';
    for (const auto &[call, count] : made) {
        for (int nth = 1; nth <= count; ++nth) {
            Scratch_Dir dir;
            const std::string path = dir.Path("quarvel.ini");
            Write_File(path, old_content);
            test_support::Fail_Call(call, nth, Error_For(call));
            const bool written = write(path);
            test_support::Reset_Calls();
            const std::string now = *Read_File(path);
            EXPECT_TRUE(now == old_content || now == new_content) << test_support::Name_Of(call) << " #" << nth;
            if (written) {
                EXPECT_EQ(now, new_content) << test_support::Name_Of(call) << " #" << nth;
            }
            EXPECT_EQ(Entries_Below(dir.Path()), std::set<std::string>{"quarvel.ini"});
        }
    }
}

} // namespace
