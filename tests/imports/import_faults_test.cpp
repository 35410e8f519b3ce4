// A whole import, through the library and through quarvel-mix, from a
// folder and from a zip, with each system call of each kind made to fail in
// turn: every skin is whole or absent, no other skin is touched, an old skin
// replaced is in its place or whole in the trash, and what is told is the
// truth.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "archives/archive_fixture.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "import_fixture.h"
#include "support/call_faults.h"
#include "support/scratch_dir.h"

namespace {

using namespace import_suites;
using test_support::Call;
using test_support::Scratch_Dir;

enum class Scenario { Fresh, Keep_Both, Replace };

const char *Name_Of(Scenario scenario)
{
    switch (scenario) {
    case Scenario::Fresh:
        return "fresh";
    case Scenario::Keep_Both:
        return "name in use, keep both";
    case Scenario::Replace:
        return "name in use, replace";
    }
    return "?";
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

const Files Keep = Skin_Files("Keep", "mine");
const Files Old_Ocean = Skin_Files("Ocean", "old");

Files Before(Scenario scenario)
{
    return scenario == Scenario::Fresh ? Keep : Joined(Keep, Old_Ocean);
}

// The files of the source's skin `from` under the name `to`.
Files Imported_As(const std::string &from, const std::string &to)
{
    const Files source = Source_Files();
    Files files;
    for (const char *suffix : skins::Skin_Suffixes)
        files[to + suffix] = source.at(from + suffix);
    return files;
}

// What an import told: whether it called itself whole, and the skins it
// said it put in place.
struct Told {
    bool whole = false;
    std::vector<std::string> imported;
};

using Arm = std::function<void()>;

Told Import_Through_Library(const std::string &skins, const std::string &source, Scenario scenario, const Arm &arm)
{
    imports::Import_Calls calls;
    const imports::Clash_Choice choice = scenario == Scenario::Replace ? imports::Clash_Choice::Replace
                                                                       : imports::Clash_Choice::Keep_Both;
    calls.choose = [choice](const imports::Clash &) { return imports::Choice{choice, true}; };
    arm();
    const imports::Import_Result result = imports::Import_Skins(skins, {source}, calls);
    Told told;
    told.whole = result.unwritten.empty() && result.refused.empty() && result.skipped.empty();
    told.imported = Names_Imported(result);
    return told;
}

Told Import_Through_Quarvel_Mix(const std::string &skins, const std::string &source, Scenario scenario,
                                const Arm &arm)
{
    const cli::Command command =
        cli::Parse_Command_Line({"import", scenario == Scenario::Replace ? "--replace" : "--rename", skins, source});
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

using Runner = Told (*)(const std::string &, const std::string &, Scenario, const Arm &);

// The files of `files` found in `folder`, taken out of it.
std::size_t Take(Files &folder, const Files &files, const std::string &what)
{
    std::size_t present = 0;
    for (const auto &[name, bytes] : files) {
        const auto now = folder.find(name);
        if (now == folder.end())
            continue;
        ++present;
        EXPECT_EQ(now->second, bytes) << what << ": " << name << " is not as it should be";
        folder.erase(now);
    }
    return present;
}

bool Told_In(const Told &told, const std::string &skin)
{
    return std::find(told.imported.begin(), told.imported.end(), skin) != told.imported.end();
}

// The name the new Ocean went in under, when kept beside the old one: as
// told, or as the folder shows (a name that cannot be looked at is passed
// by for the next).
std::string Name_Of_New_Ocean(Scenario scenario, const Told &told, const Files &after)
{
    if (scenario != Scenario::Keep_Both)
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

void Check_Import(const std::string &dir, Scenario scenario, const Told &told, bool removal_failed,
                  const std::string &what)
{
    Files after = Files_In(dir + "/Skins");
    EXPECT_EQ(Take(after, Keep, what), Keep.size()) << what << ": another skin was touched";
    if (scenario == Scenario::Replace) {
        // The old Ocean is in place or whole in the trash; the new one is
        // there only where the old one is not.
        Files trash = std::filesystem::exists(dir + "/data/Trash/files") ? Files_In(dir + "/data/Trash/files")
                                                                         : Files{};
        const auto bottom = after.find("Ocean2.bmp");
        if (bottom != after.end() && bottom->second == Old_Ocean.at("Ocean2.bmp")) {
            EXPECT_EQ(Take(after, Old_Ocean, what + " (old Ocean)"), Old_Ocean.size()) << what;
            EXPECT_EQ(trash.count("Ocean2.bmp"), 0u) << what << ": the old Ocean is in two places";
            EXPECT_FALSE(Told_In(told, "Ocean")) << what;
        } else {
            EXPECT_EQ(Take(trash, Old_Ocean, what + " (old Ocean in the trash)"), Old_Ocean.size())
                << what << ": the old Ocean is lost";
        }
    } else if (scenario == Scenario::Keep_Both) {
        EXPECT_EQ(Take(after, Old_Ocean, what), Old_Ocean.size()) << what << ": the old Ocean was touched";
    }
    const std::string ocean = Name_Of_New_Ocean(scenario, told, after);
    for (const auto &[skin, files] : {std::pair{ocean, Imported_As("Ocean", ocean)},
                                      std::pair{std::string("Wave"), Imported_As("Wave", "Wave")}}) {
        const std::size_t present = Take(after, files, what);
        EXPECT_TRUE(present == 0 || present == files.size()) << what << ": " << skin << " is half there";
        EXPECT_EQ(Told_In(told, skin), present == files.size())
            << what << ": " << skin << " told otherwise than it is";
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
    case Call::Open:
        return EACCES;
    case Call::Write:
        return ENOSPC;
    default:
        return EIO;
    }
}

enum class Source { Folder, Zip };

// The source in `dir`, and the skins folder with what it holds before.
std::string Prepare(const Scratch_Dir &dir, Scenario scenario, Source source)
{
    Write_Files(dir.Path("Skins"), Before(scenario));
    if (source == Source::Folder) {
        Write_Files(dir.Path("source"), Source_Files());
        return dir.Path("source");
    }
    std::vector<archive_suites::Member> members;
    for (const auto &[name, bytes] : Source_Files())
        members.push_back(archive_suites::File("Pack/" + name, bytes));
    return dir.Write("source.zip", archive_suites::Make_Archive(archive_suites::Format::Zip, members));
}

struct Sweep_Case {
    const char *label;
    Runner run;
    Source source;
};

// Replace goes through the system's trash. On Windows that is the Recycle
// Bin, whose content the suite does not read: there Replace is left to the
// import suite, through a trash of that suite's own, and is not swept.
#ifdef _WIN32
constexpr Scenario Scenarios[] = {Scenario::Fresh, Scenario::Keep_Both};
void Set_Trash_Home(const std::string &) {}
#else
constexpr Scenario Scenarios[] = {Scenario::Fresh, Scenario::Keep_Both, Scenario::Replace};
// The freedesktop trash of a user the suite makes up; "" for the user's own.
void Set_Trash_Home(const std::string &data_home)
{
    if (data_home.empty())
        ::unsetenv("XDG_DATA_HOME");
    else
        ::setenv("XDG_DATA_HOME", data_home.c_str(), 1);
}
#endif

std::string Test_Name(std::size_t index)
{
    const char *const names[] = {"LibraryFolder", "LibraryZip", "QuarvelMixFolder", "QuarvelMixZip"};
    return names[index];
}

class Import_Under_Faults : public testing::TestWithParam<Sweep_Case>
{
};

TEST_P(Import_Under_Faults, EveryCallOfEveryKindFailingInTurn)
{
    const Sweep_Case &sweep = GetParam();
    for (const Scenario scenario : Scenarios) {
        // Each run is in the trash of a user the suite makes up; the calls
        // it made are counted until the next Reset_Calls.
        const auto run = [&](const Scratch_Dir &dir, const std::string &source, const Arm &arm) {
            Set_Trash_Home(dir.Path("data"));
            const Told told = sweep.run(dir.Path("Skins"), source, scenario, arm);
            Set_Trash_Home({});
            return told;
        };
        std::map<Call, int> made;
        {
            Scratch_Dir dir;
            const std::string source = Prepare(dir, scenario, sweep.source);
            const Told told = run(dir, source, test_support::Reset_Calls);
            for (const Call call : test_support::All_Calls)
                made[call] = test_support::Calls_Made(call);
            test_support::Reset_Calls();
            EXPECT_TRUE(told.whole) << Name_Of(scenario);
            Check_Import(dir.Path(), scenario, told, false, Name_Of(scenario));
        }
        std::cout << sweep.label << ", " << Name_Of(scenario) << ":";
        for (const auto &[call, count] : made)
            std::cout << ' ' << test_support::Name_Of(call) << ' ' << count;
        std::cout << '\n';

        for (const auto &[call, count] : made) {
            for (int nth = 1; nth <= count; ++nth) {
                Scratch_Dir dir;
                const std::string source = Prepare(dir, scenario, sweep.source);
                const Told told = run(dir, source, [&] { test_support::Fail_Call(call, nth, Error_For(call)); });
                test_support::Reset_Calls();
                std::ostringstream what;
                what << Name_Of(scenario) << ", " << test_support::Name_Of(call) << " #" << nth << " failing with "
                     << std::strerror(Error_For(call));
                Check_Import(dir.Path(), scenario, told, call == Call::Remove, what.str());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, Import_Under_Faults,
                         testing::Values(Sweep_Case{"library, folder", Import_Through_Library, Source::Folder},
                                         Sweep_Case{"library, zip", Import_Through_Library, Source::Zip},
                                         Sweep_Case{"quarvel-mix, folder", Import_Through_Quarvel_Mix,
                                                    Source::Folder},
                                         Sweep_Case{"quarvel-mix, zip", Import_Through_Quarvel_Mix, Source::Zip}),
                         [](const auto &info) { return Test_Name(info.index); });

} // namespace
