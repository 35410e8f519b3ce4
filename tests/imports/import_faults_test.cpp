// A whole import, through the library and through quarvel-mix, with each
// system call of each kind made to fail in turn: every skin is whole or
// absent, no other skin is touched, and what is told is the truth.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "import_fixture.h"
#include "support/call_faults.h"
#include "support/scratch_dir.h"

namespace {

using namespace import_suites;
using test_support::Call;
using test_support::Scratch_Dir;

enum class Scenario { Fresh, Name_In_Use };

const char *Name_Of(Scenario scenario)
{
    return scenario == Scenario::Fresh ? "fresh" : "name in use";
}

// The source: two skins, one of them large enough that its pictures take
// several reads and writes, and a readme.
Files Source_Files()
{
    Files files = Joined(Skin_Files("Ocean"), Skin_Files("Wave"));
    files["Ocean1.bmp"] = std::string(300 * 1024, 'o');
    files["readme.txt"] = "read me";
    return files;
}

// What the skins folder holds before: a skin no import may touch and, when
// the name is in use, an old Ocean.
Files Before(Scenario scenario)
{
    Files files = Skin_Files("Keep", "mine");
    if (scenario == Scenario::Name_In_Use)
        files = Joined(files, Skin_Files("Ocean", "old"));
    return files;
}

// What an import told: whether it called itself whole, and the skins it
// said it put in place.
struct Told {
    bool whole = false;
    std::vector<std::string> imported;
};

// The skins a whole import makes, by name, with the files each is made of;
// the new Ocean is `ocean` (a name that cannot be looked at is passed by
// for the next).
std::map<std::string, Files> Made(const std::string &ocean)
{
    const Files source = Source_Files();
    const auto renamed = [&](const std::string &from, const std::string &to) {
        Files files;
        for (const char *suffix : skins::Skin_Suffixes)
            files[to + suffix] = source.at(from + suffix);
        return files;
    };
    return {{ocean, renamed("Ocean", ocean)}, {"Wave", renamed("Wave", "Wave")}};
}

// The name the new Ocean went in under: as told, or as the folder shows.
std::string Name_Of_New_Ocean(Scenario scenario, const Told &told, const Files &after)
{
    if (scenario == Scenario::Fresh)
        return "Ocean";
    const auto renamed = [](const std::string &name) { return name.rfind("Ocean (", 0) == 0; };
    for (const std::string &name : told.imported) {
        if (renamed(name))
            return name;
    }
    for (const auto &[name, bytes] : after) {
        if (renamed(name))
            return name.substr(0, name.find(')') + 1);
    }
    return "Ocean (2)";
}

using Arm = std::function<void()>;

Told Import_Through_Library(const std::string &skins, const std::string &source, const Arm &arm)
{
    imports::Import_Calls calls;
    calls.choose = [](const imports::Clash &) { return imports::Choice{imports::Clash_Choice::Keep_Both, true}; };
    arm();
    const imports::Import_Result result = imports::Import_Skins(skins, {source}, calls);
    Told told;
    told.whole = result.unwritten.empty() && result.refused.empty() && result.skipped.empty();
    told.imported = Names_Imported(result);
    return told;
}

Told Import_Through_Quarvel_Mix(const std::string &skins, const std::string &source, const Arm &arm)
{
    const cli::Command command = cli::Parse_Command_Line({"import", "--rename", skins, source});
    std::ostringstream out, err;
    arm();
    const int status = cli::Run(command, out, err);
    Told told;
    told.whole = status == cli::Exit_Done;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        told.imported.push_back(line);
    EXPECT_TRUE(status == cli::Exit_Done || !err.str().empty()) << "a failure told nothing";
    return told;
}

using Runner = Told (*)(const std::string &, const std::string &, const Arm &);

void Check_Import(const std::string &skins, Scenario scenario, const Told &told, bool removal_failed,
                  const std::string &what)
{
    Files after = Files_In(skins);
    for (const auto &[name, bytes] : Before(scenario)) {
        EXPECT_EQ(after[name], bytes) << what << ": " << name << " was touched";
        after.erase(name);
    }
    for (const auto &[skin, files] : Made(Name_Of_New_Ocean(scenario, told, after))) {
        std::size_t present = 0;
        for (const auto &[name, bytes] : files) {
            const auto now = after.find(name);
            if (now == after.end())
                continue;
            ++present;
            EXPECT_EQ(now->second, bytes) << what << ": " << name << " is not as imported";
            after.erase(now);
        }
        const bool told_in = std::find(told.imported.begin(), told.imported.end(), skin) != told.imported.end();
        EXPECT_TRUE(present == 0 || present == files.size()) << what << ": " << skin << " is half there";
        EXPECT_EQ(told_in, present == files.size()) << what << ": " << skin << " told otherwise than it is";
        if (present == 0) {
            EXPECT_FALSE(told.whole) << what << ": " << skin << " is missing without a word";
        }
    }
    for (const auto &[name, bytes] : after) {
        const bool staging = name.rfind(".quarvel-import-", 0) == 0;
        EXPECT_TRUE(staging && removal_failed) << what << ": " << name << " was left behind";
    }
    if (told.whole) {
        EXPECT_EQ(told.imported.size(), 2u) << what;
    }
}

int Error_For(Call call)
{
    switch (call) {
    case Call::Open: return EACCES;
    case Call::Write: return ENOSPC;
    default: return EIO;
    }
}

struct Sweep_Case {
    const char *label;
    Runner run;
};

class Import_Under_Faults : public testing::TestWithParam<Sweep_Case> {};

TEST_P(Import_Under_Faults, EveryCallOfEveryKindFailingInTurn)
{
    const Runner run = GetParam().run;
    for (const Scenario scenario : {Scenario::Fresh, Scenario::Name_In_Use}) {
        std::map<Call, int> made;
        {
            Scratch_Dir dir;
            Write_Files(dir.Path("source"), Source_Files());
            Write_Files(dir.Path("Skins"), Before(scenario));
            const Told told = run(dir.Path("Skins"), dir.Path("source"), test_support::Reset_Calls);
            for (const Call call : test_support::All_Calls)
                made[call] = test_support::Calls_Made(call);
            test_support::Reset_Calls();
            EXPECT_TRUE(told.whole) << Name_Of(scenario);
            Check_Import(dir.Path("Skins"), scenario, told, false, Name_Of(scenario));
        }
        std::cout << GetParam().label << ", " << Name_Of(scenario) << ":";
        for (const auto &[call, count] : made)
            std::cout << ' ' << test_support::Name_Of(call) << ' ' << count;
        std::cout << '\n';

        for (const auto &[call, count] : made) {
            for (int nth = 1; nth <= count; ++nth) {
                Scratch_Dir dir;
                Write_Files(dir.Path("source"), Source_Files());
                Write_Files(dir.Path("Skins"), Before(scenario));
                const Told told = run(dir.Path("Skins"), dir.Path("source"),
                                      [&] { test_support::Fail_Call(call, nth, Error_For(call)); });
                test_support::Reset_Calls();
                std::ostringstream what;
                what << Name_Of(scenario) << ", " << test_support::Name_Of(call) << " #" << nth << " failing with "
                     << std::strerror(Error_For(call));
                Check_Import(dir.Path("Skins"), scenario, told, call == Call::Remove, what.str());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, Import_Under_Faults,
                         testing::Values(Sweep_Case{"library", Import_Through_Library},
                                         Sweep_Case{"quarvel-mix", Import_Through_Quarvel_Mix}),
                         [](const auto &info) { return info.index == 0 ? "Library" : "QuarvelMix"; });

} // namespace
