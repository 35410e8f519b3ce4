// quarvel-mix run as a user runs it: a process with its arguments, its exit
// status, what it prints, and the bytes it leaves in the skins directory.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "project/facts.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

using test_support::Read_File;
using test_support::Scratch_Dir;
using test_support::Write_File;

extern char **environ;

namespace {

using namespace std::string_literals;
using Files = std::map<std::string, std::string>; // file name -> bytes

// Two whole skins, a skin with only its bottom picture, and names that only
// raw bytes or "--" can carry.
const Files Fixture = {
    {"Alpha1.bmp", "A1"}, {"Alpha2.bmp", "A2"}, {"Alpha3.bmp", "A3"}, {"Alpha.ini", "A.ini"},
    {"Alpha.msk", "TA\r\nBA\r\ntA\r\n"},
    {"beta1.bmp", "b1"}, {"beta2.bmp", "b2"}, {"beta3.bmp", "b3"}, {"beta.ini", "b.ini"},
    {"beta.msk", "Tb\rBb\nb\r\n"},
    {"Gamma2.bmp", "G2"},
    {"-dash1.bmp", "d1"}, {"-dash2.bmp", "d2"}, {"-dash3.bmp", "d3"}, {"-dash.ini", "d.ini"},
    {"-dash.msk", "Td\r\n"},
    {"two\nlines2.bmp", "n2"},
    {"Zo\xe9" "2.bmp", "z2"},
};

const std::string Listing = "-dash\nAlpha\nbeta\nGamma\ntwo\nlines\nZo\xe9\n";

struct Run_Result {
    int status = -1;
    std::string out, err;
};

struct Case {
    const char *name;
    std::vector<std::string> arguments; // "{dir}" stands for the skins directory
    int status;
    std::string out;
    std::vector<std::string> err_holds; // pieces of the messages; none: no message
    Files added;                        // what the run adds to the directory
    std::function<void(const std::string &dir)> prepare = nullptr;
    bool output_full = false;           // standard output is /dev/full
    bool out_begins = false;            // `out` is only the beginning of the output
};

const std::vector<Case> Cases = {
    {"ListsInCatalogueOrderAsRawBytes", {"list", "{dir}"}, 0, Listing, {}, {}},
    {"ListsNulTerminated", {"list", "-z", "{dir}"}, 0,
     "-dash\0Alpha\0beta\0Gamma\0two\nlines\0Zo\xe9\0"s, {}, {}},
    {"ListsAnEmptyDirectory", {"list", "{dir}/empty"}, 0, "", {}, {},
     [](const std::string &dir) { std::filesystem::create_directory(dir + "/empty"); }},
    {"ListingAMissingDirectoryFails", {"list", "{dir}/missing"}, 2, "",
     {"{dir}/missing", "No such file or directory"}, {}},
    {"ListingAFileFails", {"list", "{dir}/Alpha.ini"}, 2, "", {"Not a directory"}, {}},
    {"ListingIntoAFullDiskFails", {"list", "{dir}"}, 2, "", {"No space left on device"}, {}, nullptr, true},

    {"MixesSilently", {"mix", "{dir}", "Alpha", "beta", "New"}, 0, "", {},
     {{"New1.bmp", "A1"}, {"New2.bmp", "b2"}, {"New3.bmp", "b3"}, {"New.ini", "b.ini"},
      {"New.msk", "TA\r\nBb\nb\r\n"}}},
    {"TakesTheNewNameExactly", {"mix", "{dir}", "beta", "Alpha", " Caf\xe9 "}, 0, "", {},
     {{" Caf\xe9 1.bmp", "b1"}, {" Caf\xe9 2.bmp", "A2"}, {" Caf\xe9 3.bmp", "A3"}, {" Caf\xe9 .ini", "A.ini"},
      {" Caf\xe9 .msk", "Tb\r\nBA\r\n"}}},
    {"TakesNamesBeginningWithADashAfterTheOptions", {"mix", "--", "{dir}", "-dash", "-dash", "-new"}, 0, "", {},
     {{"-new1.bmp", "d1"}, {"-new2.bmp", "d2"}, {"-new3.bmp", "d3"}, {"-new.ini", "d.ini"},
      {"-new.msk", "Td\r\n"}}},
    {"WritesOverAnOldIniAndMsk", {"mix", "{dir}", "Alpha", "Alpha", "Old"}, 0, "", {},
     {{"Old1.bmp", "A1"}, {"Old2.bmp", "A2"}, {"Old3.bmp", "A3"}, {"Old.ini", "A.ini"},
      {"Old.msk", "TA\r\nBA\r\n"}},
     [](const std::string &dir) {
         Write_File(dir + "/Old.ini", "old");
         Write_File(dir + "/Old.msk", "old");
     }},

    {"RefusesANameWithASeparator", {"mix", "{dir}", "Alpha", "beta", "a/b"}, 1, "", {"'a/b'"}, {}},
    {"RefusesANameInUse", {"mix", "{dir}", "Alpha", "beta", "Taken"}, 1, "", {"'Taken'"}, {},
     [](const std::string &dir) { Write_File(dir + "/Taken3.bmp", "t3"); }},
    {"RefusesANameHeldByADirectory", {"mix", "{dir}", "Alpha", "beta", "Held"}, 1, "",
     {"'Held' cannot be used: '{dir}/Held1.BMP' is a directory"}, {},
     [](const std::string &dir) { std::filesystem::create_directory(dir + "/Held1.BMP"); }},
    {"RefusesANameHeldByABrokenLink", {"mix", "{dir}", "Alpha", "beta", "Held"}, 1, "",
     {"'{dir}/Held3.bmp' is a broken symbolic link"}, {},
     [](const std::string &dir) { std::filesystem::create_symlink(dir + "/Nowhere", dir + "/Held3.bmp"); }},
    {"RefusesATopThatIsNoSkin", {"mix", "{dir}", "alpha", "beta", "New"}, 1, "", {"'alpha'"}, {}},
    {"RefusesABottomThatIsNoSkin", {"mix", "{dir}", "Alpha", "Missing", "New"}, 1, "", {"'Missing'"}, {}},

    {"NamesEveryFileNotWritten", {"mix", "{dir}", "Gamma", "beta", "New"}, 3, "",
     {"'{dir}/New1.bmp' not written: '{dir}/Gamma1.bmp': No such file or directory",
      "'{dir}/New.msk' not written: '{dir}/Gamma.msk': No such file or directory"},
     {{"New2.bmp", "b2"}, {"New3.bmp", "b3"}, {"New.ini", "b.ini"}, {"New.msk", "Bb\nb\r\n"}}},
    {"NamesANewFileThatCannotBeWritten", {"mix", "{dir}", "Alpha", "beta", "New"}, 3, "",
     {"'{dir}/New.ini' not written", "Is a directory"},
     {{"New1.bmp", "A1"}, {"New2.bmp", "b2"}, {"New3.bmp", "b3"}, {"New.msk", "TA\r\nBb\nb\r\n"}},
     [](const std::string &dir) { std::filesystem::create_directory(dir + "/New.ini"); }},
    {"MixingInAMissingDirectoryFails", {"mix", "{dir}/missing", "Alpha", "beta", "New"}, 2, "",
     {"{dir}/missing", "No such file or directory"}, {}},

    {"HelpDescribesTheCommands", {"--help"}, 0,
     "Usage: quarvel-mix list [-z] DIR\n       quarvel-mix mix DIR TOP BOTTOM NEW\n", {}, {}, nullptr, false, true},
    {"PrintsTheVersion", {"--version"}, 0, std::string("quarvel-mix ") + project::Version + "\n", {}, {}},
    {"NeedsACommand", {}, 2, "", {"--help"}, {}},
    {"RefusesAnUnknownCommand", {"merge", "{dir}"}, 2, "", {"'merge'"}, {}},
    {"RefusesAnUnknownOption", {"mix", "{dir}", "-dash", "beta", "New"}, 2, "", {"'-dash'"}, {}},
    {"RefusesTooFewOperands", {"mix", "{dir}", "Alpha", "beta"}, 2, "", {"mix DIR TOP BOTTOM NEW"}, {}},
    {"RefusesZeroTerminationForMix", {"mix", "-z", "{dir}", "Alpha", "beta", "New"}, 2, "", {"-z"}, {}},
};

void PrintTo(const Case &test, std::ostream *out)
{
    *out << test.name;
}

std::string Replace_All(std::string text, const std::string &from, const std::string &to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The regular files of a directory, with their bytes.
Files Files_In(const std::string &dir)
{
    Files files;
    for (const auto &entry : std::filesystem::directory_iterator(dir)) {
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = *Read_File(entry.path().string());
    }
    return files;
}

Run_Result Run_Mixer(const std::vector<std::string> &arguments, const std::string &scratch, bool output_full)
{
    const std::string out_path = scratch + "/out", err_path = scratch + "/err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output_full ? "/dev/full" : out_path.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char *> argv{const_cast<char *>(QUARVEL_MIX_EXE)};
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    Run_Result result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, QUARVEL_MIX_EXE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int wait_status = 0;
    if (spawned != 0 || waitpid(pid, &wait_status, 0) != pid || !WIFEXITED(wait_status))
        return result;
    result.status = WEXITSTATUS(wait_status);
    result.out = Read_File(out_path).value_or("");
    result.err = Read_File(err_path).value_or("");
    return result;
}

class Quarvel_Mix : public ::testing::TestWithParam<Case>
{
};

TEST_P(Quarvel_Mix, Runs)
{
    const Case &test = GetParam();
    Scratch_Dir scratch;
    const std::string dir = scratch.Path("Skins");
    std::filesystem::create_directory(dir);
    for (const auto &[name, bytes] : Fixture)
        Write_File(dir + "/" + name, bytes);
    if (test.prepare)
        test.prepare(dir);
    Files expected = Files_In(dir);
    for (const auto &[name, bytes] : test.added)
        expected[name] = bytes;

    std::vector<std::string> arguments;
    for (const std::string &argument : test.arguments)
        arguments.push_back(Replace_All(argument, "{dir}", dir));
    const Run_Result run = Run_Mixer(arguments, scratch.Path(), test.output_full);

    EXPECT_EQ(run.status, test.status) << run.err;
    EXPECT_EQ(test.out_begins ? run.out.substr(0, test.out.size()) : run.out, test.out);
    if (test.err_holds.empty()) {
        EXPECT_EQ(run.err, "");
    }
    for (const std::string &piece : test.err_holds)
        EXPECT_NE(run.err.find(Replace_All(piece, "{dir}", dir)), std::string::npos) << run.err;
    EXPECT_EQ(Files_In(dir), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Quarvel_Mix, ::testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
