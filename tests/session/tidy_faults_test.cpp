// Trash, rename and their undo through the session, with each system call
// of each kind made to fail in turn: whatever fails, the skin is whole under
// one name or whole in the trash, never split, and the session tells the
// truth about which.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "session/mixing_session.h"
#include "support/call_faults.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"
#include "support/trash_home.h"

using test_support::Call;
using test_support::Read_File;
using test_support::Scratch_Dir;

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>; // name -> bytes

const char *const Suffixes[] = {"1.bmp", "2.bmp", "3.bmp", ".ini", ".msk"};

// The skin tidied, each file's bytes its own, and a neighbour that no
// action may touch.
Files Skin(const std::string &name, const std::string &bytes_of)
{
    Files files;
    for (const char *suffix : Suffixes)
        files[name + suffix] = bytes_of + suffix;
    return files;
}

const Files Ocean = Skin("Ocean", "ocean");
const Files Neighbour = Skin("Ocean2", "neighbour");

Files Files_In(const std::string &folder)
{
    Files files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        files[entry->path().filename().string()] = Read_File(entry->path().string()).value_or("<not a file>");
    return files;
}

// Where Ocean's files are: "Ocean" or another name, each file once under it
// in the folder; "trash", each once in the trash with its record; or
// "split", when they are not all in one of these places.
std::string Where_Ocean_Is(const std::string &folder, const std::string &trash)
{
    std::map<std::string, std::string> place; // bytes -> where
    for (const auto &[name, bytes] : Files_In(folder)) {
        for (const char *suffix : Suffixes) {
            const std::string ending = suffix;
            const bool ends = name.size() >= ending.size()
                           && name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
            if (ends && bytes == Ocean.at("Ocean" + ending))
                place[bytes] += name.substr(0, name.size() - ending.size());
        }
    }
    const Files records = Files_In(trash + "/info");
    for (const auto &[name, bytes] : Files_In(trash + "/files")) {
        for (const auto &[ocean_name, ocean_bytes] : Ocean) {
            if (bytes == ocean_bytes)
                place[bytes] += records.count(name + ".trashinfo") ? "trash" : "trash without a record";
        }
    }
    std::string where;
    for (const auto &[name, bytes] : Ocean) {
        if (!place.count(bytes) || (!where.empty() && place[bytes] != where))
            return "split";
        where = place[bytes];
    }
    return where;
}

// What stands in the folder besides Ocean's files: Ocean2's alone, unchanged.
Files Others_In(const std::string &folder)
{
    Files others = Files_In(folder);
    for (auto file = others.begin(); file != others.end();) {
        const bool ocean = std::any_of(Ocean.begin(), Ocean.end(),
                                       [&](const auto &ocean_file) { return ocean_file.second == file->second; });
        file = ocean ? others.erase(file) : std::next(file);
    }
    return others;
}

// An action on a fresh folder: `before` runs without faults, then the fault
// is armed and the action runs.
struct Sweep_Case {
    const char *label;
    std::function<void(session::Mixing_Session &)> before;
    std::function<session::Tidy_Result(session::Mixing_Session &)> action;
    const char *start; // where Ocean is before the action: "Ocean", "trash", "Sea"...
    const char *done;  // where the action puts it
};

void PrintTo(const Sweep_Case &test, std::ostream *out)
{
    *out << test.label;
}

// A fresh folder with Ocean and its neighbour, a trash of its own, and a
// session on it that has made the case's first step.
struct Prepared {
    explicit Prepared(const Sweep_Case &test)
    {
        fs::create_directory(folder);
        for (const Files *skin : {&Ocean, &Neighbour}) {
            for (const auto &[name, bytes] : *skin)
                test_support::Write_File(folder + "/" + name, bytes);
        }
        mixing.Set_Directory(folder);
        mixing.Reload_Catalogue();
        if (test.before)
            test.before(mixing);
    }
    std::string Where() const { return Where_Ocean_Is(folder, trash_home.Folder()); }

    Scratch_Dir dir;
    const test_support::Trash_Home trash_home{dir.Path("data")};
    const std::string folder = dir.Path("Skins");
    session::Mixing_Session mixing;
};

class Tidy_Under_Faults : public ::testing::TestWithParam<Sweep_Case>
{
protected:
    // Runs the case once, the fault armed by `arm` just before the action;
    // checks where Ocean is against what the session said.
    void Run_Once(const std::function<void()> &arm, const std::string &what)
    {
        Prepared run(GetParam());
        ASSERT_EQ(run.Where(), GetParam().start) << what;
        arm();
        const session::Tidy_Result result = GetParam().action(run.mixing);
        test_support::Reset_Calls();

        const std::string where = run.Where();
        EXPECT_NE(where, "split") << what;
        EXPECT_EQ(Others_In(run.folder), Neighbour) << what;
        if (result.Done()) {
            EXPECT_EQ(where, GetParam().done) << what << ": done told";
        } else if (result.stranded.empty()) {
            EXPECT_EQ(where, GetParam().start)
                << what << ": failure told, " << result.failed_path << ": " << std::strerror(result.error);
            // A look at the new name that fails refuses it, as a save's would.
            EXPECT_TRUE(!result.failed_path.empty() || result.refusal) << what;
        }
    }
};

int Error_For(Call call)
{
    return call == Call::Open ? EACCES : EIO;
}

TEST_P(Tidy_Under_Faults, EveryCallOfEveryKindFailingInTurn)
{
    // The action without faults, counting its calls.
    std::map<Call, int> made;
    {
        Prepared run(GetParam());
        test_support::Reset_Calls();
        EXPECT_TRUE(GetParam().action(run.mixing).Done());
        EXPECT_EQ(run.Where(), GetParam().done);
        for (const Call call : test_support::All_Calls)
            made[call] = test_support::Calls_Made(call);
        test_support::Reset_Calls();
    }
    std::cout << GetParam().label << ":";
    for (const auto &[call, count] : made)
        std::cout << ' ' << test_support::Name_Of(call) << ' ' << count;
    std::cout << '\n';

    for (const auto &[call, count] : made) {
        std::vector<int> errors{Error_For(call)};
        // A name taken by another program at the very moment of a claim.
        if (call == Call::Rename_No_Replace)
            errors.push_back(EEXIST);
        for (const int error : errors) {
            for (int nth = 1; nth <= count; ++nth) {
                std::ostringstream what;
                what << GetParam().label << ", " << test_support::Name_Of(call) << " #" << nth << " failing with "
                     << std::strerror(error);
                Run_Once([&] { test_support::Fail_Call(call, nth, error); }, what.str());
            }
        }
    }
}

// quarvel-mix run in this process on the session's folder, its exit status
// told as a result: 0 done; 1, or 2 for a folder that cannot be listed,
// nothing changed (the message as the failed path); 3 done in part (the
// message as what was stranded).
session::Tidy_Result Quarvel_Mix(const session::Mixing_Session &mixing, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin() + 1, mixing.Directory());
    std::ostringstream out, err;
    const int status = cli::Run(cli::Parse_Command_Line(arguments), out, err);
    session::Tidy_Result result;
    if (status == cli::Exit_Refused || status == cli::Exit_Usage) {
        result.outcome = session::Tidy_Result::Outcome::Failed;
        result.failed_path = err.str();
    } else if (status != cli::Exit_Done) {
        result.outcome = session::Tidy_Result::Outcome::Failed;
        result.stranded.push_back(err.str());
        EXPECT_EQ(status, cli::Exit_Partly_Written) << err.str();
    }
    return result;
}

const Sweep_Case Sweep_Cases[] = {
// The older Windows shell tells no place in the bin, and the Recycle
// Bin is none of the suite's folders: the trash is swept on POSIX.
#ifndef _WIN32
    {"Trash", nullptr, [](session::Mixing_Session &s) { return s.Trash_Skin("Ocean"); }, "Ocean", "trash"},
    {"UndoOfATrash", [](session::Mixing_Session &s) { ASSERT_TRUE(s.Trash_Skin("Ocean").Done()); },
     [](session::Mixing_Session &s) { return s.Undo_Tidy(); }, "trash", "Ocean"},
    {"QuarvelMixTrash", nullptr,
     [](session::Mixing_Session &s) {
         return Quarvel_Mix(s, {"trash", "Ocean"});
     },
     "Ocean", "trash"},
#endif
    {"QuarvelMixRename", nullptr,
     [](session::Mixing_Session &s) {
         return Quarvel_Mix(s, {"rename", "Ocean", "Sea"});
     },
     "Ocean", "Sea"},
    {"Rename", nullptr, [](session::Mixing_Session &s) { return s.Rename_Skin("Ocean", "Sea"); }, "Ocean", "Sea"},
    {"RenameOfTheLetterCaseAlone", nullptr,
     [](session::Mixing_Session &s) { return s.Rename_Skin("Ocean", "OCEAN"); }, "Ocean", "OCEAN"},
    {"UndoOfARename", [](session::Mixing_Session &s) { ASSERT_TRUE(s.Rename_Skin("Ocean", "Sea").Done()); },
     [](session::Mixing_Session &s) { return s.Undo_Tidy(); }, "Sea", "Ocean"},
};

INSTANTIATE_TEST_SUITE_P(Actions, Tidy_Under_Faults, ::testing::ValuesIn(Sweep_Cases),
                         [](const auto &info) { return std::string(info.param.label); });

} // namespace
