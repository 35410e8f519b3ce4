// Saves started together under one new name, as scripts run in parallel
// start them: one gets the name and writes the whole skin, every other is
// refused and leaves nothing of its own, never a skin made of two.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <set>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "session/mixing_session.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

using test_support::Entries_Below;
using test_support::Read_File;
using test_support::Scratch_Dir;
using test_support::Write_File;

extern char **environ;

namespace {

constexpr int Mixers = 6;
constexpr int Rounds = 40;
constexpr const char *New_Name = "Race";
// Large enough that a mix takes several reads and writes, so that the
// mixes of one round overlap.
constexpr std::size_t Picture_Bytes = 192 * 1024;

// Skin k: each of its files holds its own bytes.
std::string Skin(int k)
{
    return "Skin" + std::to_string(k);
}

std::map<std::string, std::string> Sources()
{
    std::map<std::string, std::string> files;
    for (int k = 0; k < Mixers; ++k) {
        for (const char *picture : {"1.bmp", "2.bmp", "3.bmp"})
            files[Skin(k) + picture] = std::string(Picture_Bytes, static_cast<char>('a' + k)) + picture;
        files[Skin(k) + ".ini"] = "[" + Skin(k) + "]\r\n";
        files[Skin(k) + ".msk"] = "T" + std::to_string(k) + "\r\nB" + std::to_string(k) + "\r\n";
    }
    return files;
}

// Mixer k takes the top of skin k and the keyboard of skin k + 1.
struct Mix_Of {
    std::string top, bottom;
};

Mix_Of Mixer(int k)
{
    return {Skin(k), Skin((k + 1) % Mixers)};
}

// What mixer k's whole save makes, by file name.
std::map<std::string, std::string> Made_By(const std::map<std::string, std::string> &sources, const Mix_Of &mix)
{
    const std::string top = mix.top.substr(4), bottom = mix.bottom.substr(4);
    return {{std::string(New_Name) + "1.bmp", sources.at(mix.top + "1.bmp")},
            {std::string(New_Name) + "2.bmp", sources.at(mix.bottom + "2.bmp")},
            {std::string(New_Name) + "3.bmp", sources.at(mix.bottom + "3.bmp")},
            {std::string(New_Name) + ".ini", sources.at(mix.bottom + ".ini")},
            {std::string(New_Name) + ".msk", "T" + top + "\r\nB" + bottom + "\r\n"}};
}

// quarvel-mix processes held at a gate until Open: each waits to read its
// standard input, which the gate's pipe gives them all at once.
class Mixers_At_The_Gate
{
public:
    explicit Mixers_At_The_Gate(const std::string &scratch) : scratch_(scratch)
    {
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        gate_read_ = ends[0];
        gate_write_ = ends[1];
    }
    ~Mixers_At_The_Gate()
    {
        Open();
        for (const pid_t pid : pids_)
            ::waitpid(pid, nullptr, 0);
    }

    void Start(const std::string &directory, const Mix_Of &mix)
    {
        const std::string err_path = Err_Path(pids_.size());
        std::vector<std::string> arguments = {"/bin/sh",       "-c",       "read _; exec \"$0\" \"$@\"",
                                              QUARVEL_MIX_EXE, "mix",      directory,
                                              mix.top,         mix.bottom, New_Name};
        std::vector<char *> argv;
        for (std::string &argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, gate_read_, 0);
        posix_spawn_file_actions_addclose(&actions, gate_write_);
        posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        pids_.push_back(pid);
    }

    // Lets every mixer go at once: the end of their input.
    void Open()
    {
        if (gate_write_ >= 0)
            ::close(std::exchange(gate_write_, -1));
        if (gate_read_ >= 0)
            ::close(std::exchange(gate_read_, -1));
    }

    // Each mixer's exit status (-1: it did not exit) and standard error.
    std::vector<std::pair<int, std::string>> Wait()
    {
        std::vector<std::pair<int, std::string>> ends;
        for (std::size_t i = 0; i < pids_.size(); ++i) {
            int status = 0;
            EXPECT_EQ(::waitpid(pids_[i], &status, 0), pids_[i]);
            ends.emplace_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read_File(Err_Path(i)).value_or(""));
        }
        pids_.clear();
        return ends;
    }

private:
    std::string Err_Path(std::size_t i) const { return scratch_ + "/err" + std::to_string(i); }

    std::string scratch_;
    int gate_read_ = -1;
    int gate_write_ = -1;
    std::vector<pid_t> pids_;
};

class Racing_Saves : public testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directory(dir.Path("Skins"));
        for (const auto &[name, bytes] : sources)
            Write_File(Skins(name), bytes);
        for (const auto &[name, bytes] : sources)
            source_names.insert(name);
    }

    std::string Skins(const std::string &name = "") const
    {
        return dir.Path("Skins") + (name.empty() ? "" : "/" + name);
    }

    // The skins directory holds the sources and, when one save won, exactly
    // its five files, each whole; then the round's files are cleared.
    void Expect_One_Whole_Skin(const std::optional<Mix_Of> &winner, int round)
    {
        std::set<std::string> expected = source_names;
        if (winner) {
            for (const auto &[name, bytes] : Made_By(sources, *winner)) {
                expected.insert(name);
                EXPECT_EQ(Read_File(Skins(name)), bytes)
                    << "round " << round << ": " << name << " is not the winner's";
            }
        }
        EXPECT_EQ(Entries_Below(Skins()), expected) << "round " << round;
        for (const char *suffix : {"1.bmp", "2.bmp", "3.bmp", ".ini", ".msk"})
            std::filesystem::remove(Skins(New_Name + std::string(suffix)));
    }

    Scratch_Dir dir;
    const std::map<std::string, std::string> sources = Sources();
    std::set<std::string> source_names;
};

TEST_F(Racing_Saves, OneProcessGetsTheNameTheOthersAreRefused)
{
    for (int round = 1; round <= Rounds; ++round) {
        Mixers_At_The_Gate mixers(dir.Path());
        for (int k = 0; k < Mixers; ++k)
            mixers.Start(Skins(), Mixer(k));
        mixers.Open();
        const std::vector<std::pair<int, std::string>> ends = mixers.Wait();

        std::optional<Mix_Of> winner;
        for (int k = 0; k < Mixers; ++k) {
            const auto &[status, err] = ends[static_cast<std::size_t>(k)];
            if (status == 0) {
                EXPECT_FALSE(winner) << "round " << round << ": two saves called themselves done";
                EXPECT_EQ(err, "") << "round " << round;
                winner = Mixer(k);
                continue;
            }
            EXPECT_EQ(status, 1) << "round " << round << ": " << err;
            EXPECT_NE(err.find("'Race' is in use"), std::string::npos) << "round " << round << ": " << err;
        }
        EXPECT_TRUE(winner) << "round " << round << ": no save was done";
        Expect_One_Whole_Skin(winner, round);
        if (HasFailure())
            return;
    }
}

// A window's save and quarvel-mix processes under one name: the session is
// told the truth too, whether it got the name or not.
TEST_F(Racing_Saves, ASessionAgainstProcesses)
{
    constexpr int Session_Rounds = Rounds / 2;
    int session_wins = 0;
    // The session starts its save a moment after the processes, a different
    // moment each round, so that it meets them at every stage of theirs.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> delay_us(0, 120000);
    for (int round = 1; round <= Session_Rounds; ++round) {
        session::Mixing_Session session;
        session.Set_Directory(Skins());
        session.Reload_Catalogue();
        const std::vector<std::string> &catalogue = session.Catalogue();
        const auto index_of = [&](const std::string &name) {
            return static_cast<int>(std::find(catalogue.begin(), catalogue.end(), name) - catalogue.begin());
        };
        // The session mixes as mixer 0 would; the processes as the others.
        session.Select(session::Side::Top, index_of(Mixer(0).top));
        session.Select(session::Side::Bottom, index_of(Mixer(0).bottom));

        Mixers_At_The_Gate mixers(dir.Path());
        for (int k = 1; k < Mixers; ++k)
            mixers.Start(Skins(), Mixer(k));
        mixers.Open();
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        const session::Save_Result saved = session.Save(New_Name);
        const std::vector<std::pair<int, std::string>> ends = mixers.Wait();

        std::optional<Mix_Of> winner;
        if (saved.Done())
            winner = Mixer(0);
        else
            EXPECT_TRUE(saved.refusal && saved.refusal->reason == session::Save_Refusal::Reason::Name_In_Use)
                << "round " << round;
        for (int k = 1; k < Mixers; ++k) {
            if (ends[static_cast<std::size_t>(k - 1)].first == 0) {
                EXPECT_FALSE(winner) << "round " << round << ": two saves called themselves done";
                winner = Mixer(k);
            } else {
                EXPECT_EQ(ends[static_cast<std::size_t>(k - 1)].first, 1) << "round " << round;
            }
        }
        EXPECT_TRUE(winner) << "round " << round << ": no save was done";
        // A session that lost changed nothing: its lists are as before.
        if (!saved.Done()) {
            EXPECT_EQ(session.Name(session::Side::Top), Mixer(0).top);
        }
        session_wins += saved.Done();
        Expect_One_Whole_Skin(winner, round);
        if (HasFailure())
            return;
    }
    std::cout << "the session won " << session_wins << " of " << Session_Rounds << " rounds\n";
}

} // namespace
