// quarvel-mix killed at any moment of a save (a power cut, kill -9, the user
// logging out) leaves no temporary file and no part of a file behind: every
// file under any name is a source, or a new file whole.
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
        // Each picture its own bytes, so a mix-up would show.
        sources = {{"Top1.bmp", std::string(Picture_Bytes, '1')}, {"Top2.bmp", "top 2"}, {"Top.msk", "T1\r\nB1\r\n"},
                   {"Bot2.bmp", std::string(Picture_Bytes, '2')}, {"Bot3.bmp", std::string(Picture_Bytes, '3')},
                   {"Bot.ini", "bottom ini"},                        {"Bot.msk", "T2\r\nB2\r\n"}};
        for (const auto &[name, bytes] : sources)
            Write_File(dir.Path(name), bytes);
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
            EXPECT_EQ(Read_File(entry.path().string()), Made(suffix)) << "kill " << kill << ": " << name << " is a part";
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
    // A whole mix, timed, to spread the kills over its length.
    const auto start = std::chrono::steady_clock::now();
    const pid_t whole = Start_Mix(dir.Path(), "Whole");
    ASSERT_GT(whole, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(whole, &status, 0), whole);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto length = std::chrono::steady_clock::now() - start;
    Expect_Nothing_Partial("Whole", 0);

    std::mt19937 random(20261214);
    // Up to nine tenths of the whole mix's length, as the machine's load may
    // make the later mixes quicker.
    const long long longest = std::chrono::duration_cast<std::chrono::microseconds>(length).count() * 9 / 10;
    std::uniform_int_distribution<long long> moment(0, longest);
    int killed_while_running = 0;
    for (int kill = 1; kill <= Kills; ++kill) {
        const std::string new_name = "Killed" + std::to_string(kill);
        const pid_t pid = Start_Mix(dir.Path(), new_name);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(pid, SIGKILL);
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        if (WIFSIGNALED(status))
            ++killed_while_running;
        Expect_Nothing_Partial(new_name, kill);
    }
    // Enough kills must land inside a mix for the test to mean anything.
    EXPECT_GE(killed_while_running, Kills / 3);
    std::cout << killed_while_running << " of " << Kills << " kills landed inside a mix\n";
}

} // namespace
