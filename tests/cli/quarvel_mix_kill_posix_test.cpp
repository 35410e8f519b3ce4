// quarvel-mix killed at any moment of a save (a power cut, kill -9, the user
// logging out) leaves no temporary file and no part of a file behind: every
// file under any name is a source, or a new file whole. A new file under a
// free name has no other name ever; one that replaces another is renamed at
// once after it is named.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/scratch_dir.h"
#include "support/test_files.h"

using test_support::Read_File;
using test_support::Scratch_Dir;
using test_support::Write_File;

extern char **environ;

namespace {

constexpr std::size_t Picture_Bytes = 32 * 1024 * 1024;
constexpr int Kills = 20;
// Many kills of short mixes land at the edges between the files of a save:
// as a file is named, put in place, or the next one started.
constexpr int Edge_Kills = 300;

pid_t Start_Mix(const std::string &directory, const std::string &new_name)
{
    const std::string program = QUARVEL_MIX_EXE;
    std::vector<std::string> arguments = {program, "mix", directory, "Top", "Bot", new_name};
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

bool Unnamed_Files_Work(const std::string &directory)
{
    const int fd = ::open(directory.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

class Killed_Mix : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!Unnamed_Files_Work(dir.Path()))
            GTEST_SKIP() << "the file system of " << dir.Path() << " cannot make unnamed files";
    }

    // Each picture its own bytes, so a mix-up would show.
    void Write_Sources(std::size_t top_bytes, std::size_t bottom_bytes, std::size_t third_bytes)
    {
        sources = {{"Top1.bmp", std::string(top_bytes, '1')},
                   {"Top2.bmp", "top 2"},
                   {"Top.msk", "T1\r\nB1\r\n"},
                   {"Bot2.bmp", std::string(bottom_bytes, '2')},
                   {"Bot3.bmp", std::string(third_bytes, '3')},
                   {"Bot.ini", "bottom ini"},
                   {"Bot.msk", "T2\r\nB2\r\n"}};
        for (const auto &[name, bytes] : sources)
            Write_File(dir.Path(name), bytes);
    }

    // How long a whole mix takes, in microseconds (checked whole too).
    long long Whole_Mix_Length()
    {
        const auto start = std::chrono::steady_clock::now();
        const pid_t whole = Start_Mix(dir.Path(), "Whole");
        EXPECT_GT(whole, 0);
        int status = 0;
        EXPECT_EQ(::waitpid(whole, &status, 0), whole);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const auto length = std::chrono::steady_clock::now() - start;
        Expect_Nothing_Partial("Whole", 0);
        return std::chrono::duration_cast<std::chrono::microseconds>(length).count();
    }

    // Starts a mix, kills it after `moment` microseconds; true when the
    // kill landed before the mix was over. Then checks what it left.
    bool Kill_Mix_After(long long moment, int kill)
    {
        const std::string new_name = "Killed" + std::to_string(kill);
        const pid_t pid = Start_Mix(dir.Path(), new_name);
        EXPECT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment));
        ::kill(pid, SIGKILL);
        int status = 0;
        EXPECT_EQ(::waitpid(pid, &status, 0), pid);
        Expect_Nothing_Partial(new_name, kill);
        return WIFSIGNALED(status);
    }

    // What a whole mix gives each new file, by its suffix.
    std::string Made(const std::string &suffix) const
    {
        if (suffix == "1.bmp")
            return sources.at("Top1.bmp");
        if (suffix == ".msk")
            return "T1\r\nB2\r\n";
        return sources.at("Bot" + suffix);
    }

    // Every entry is a source, or a new file of `new_name` whole.
    void Expect_Nothing_Partial(const std::string &new_name, int kill)
    {
        for (const auto &entry : std::filesystem::directory_iterator(dir.Path())) {
            const std::string name = entry.path().filename().string();
            if (sources.count(name))
                continue;
            ASSERT_EQ(name.rfind(new_name, 0), 0u) << "kill " << kill << " left " << name;
            const std::string suffix = name.substr(new_name.size());
            EXPECT_EQ(Read_File(entry.path().string()), Made(suffix))
                << "kill " << kill << ": " << name << " is a part";
            std::filesystem::remove(entry.path());
        }
        for (const auto &[name, bytes] : sources)
            ASSERT_EQ(std::filesystem::file_size(dir.Path(name)), bytes.size()) << name;
    }

    Scratch_Dir dir;
    std::map<std::string, std::string> sources;
};

TEST_F(Killed_Mix, LeavesNoTemporaryAndNoPartialFile)
{
    Write_Sources(Picture_Bytes, Picture_Bytes, Picture_Bytes);
    // A whole mix, timed, to spread the kills over its length.
    const long long length = Whole_Mix_Length();

    std::mt19937 random(20261214);
    // Up to nine tenths of the whole mix's length, as the machine's load may
    // make the later mixes quicker.
    std::uniform_int_distribution<long long> moment(0, length * 9 / 10);
    int killed_while_running = 0;
    for (int kill = 1; kill <= Kills; ++kill)
        killed_while_running += Kill_Mix_After(moment(random), kill);
    // Enough kills must land inside a mix for the test to mean anything.
    EXPECT_GE(killed_while_running, Kills / 3);
    std::cout << killed_while_running << " of " << Kills << " kills landed inside a mix\n";
}

TEST_F(Killed_Mix, ManyKillsAtTheEdgesBetweenFilesLeaveNothingHalfWay)
{
    // Pictures of a few bytes to a few hundred kilobytes: the mix's time
    // goes to naming files and putting them in place.
    Write_Sources(300 * 1024, 4 * 1024, 100);
    const long long length = Whole_Mix_Length();

    std::mt19937 random(20261215);
    std::uniform_int_distribution<long long> moment(0, length);
    int killed_while_running = 0;
    for (int kill = 1; kill <= Edge_Kills && !HasFailure(); ++kill)
        killed_while_running += Kill_Mix_After(moment(random), kill);
    EXPECT_GE(killed_while_running, Edge_Kills / 3);
    std::cout << killed_while_running << " of " << Edge_Kills << " kills landed inside a mix of " << length
              << " us\n";
}

} // namespace
