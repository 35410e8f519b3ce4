// What the suites of quarvel-mix as a process share: the skins directory
// they start from, a table's case (arguments, exit status, output, messages
// and the files the run adds), and the run of one case.
#ifndef QUARVEL_TESTS_CLI_QUARVEL_MIX_TABLE_H
#define QUARVEL_TESTS_CLI_QUARVEL_MIX_TABLE_H

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/path_parts.h"
#include "support/child_process.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

namespace quarvel_mix_suites {

using test_support::Read_File;
using test_support::Scratch_Dir;
using test_support::Write_File;
using Files = std::map<std::string, std::string>; // file name -> bytes

// Two whole skins, a skin with only its bottom picture, and a skin whose
// name only "--" can carry.
inline const Files Fixture = {
    {"Alpha1.bmp", "A1"},
    {"Alpha2.bmp", "A2"},
    {"Alpha3.bmp", "A3"},
    {"Alpha.ini", "A.ini"},
    {"Alpha.msk", "TA\r\nBA\r\ntA\r\n"},
    {"beta1.bmp", "b1"},
    {"beta2.bmp", "b2"},
    {"beta3.bmp", "b3"},
    {"beta.ini", "b.ini"},
    {"beta.msk", "Tb\rBb\nb\r\n"},
    {"Gamma2.bmp", "G2"},
    {"-dash1.bmp", "d1"},
    {"-dash2.bmp", "d2"},
    {"-dash3.bmp", "d3"},
    {"-dash.ini", "d.ini"},
    {"-dash.msk", "Td\r\n"},
};

struct Case {
    const char *name;
    std::vector<std::string> arguments; // "{dir}" stands for the skins directory,
                                        // "{sep}" in a message for the separator the program joins names with
    int status;
    std::string out;
    std::vector<std::string> err_holds; // pieces of the messages; none: no message
    Files added;                        // what the run adds to the directory
    std::function<void(const std::string &dir)> prepare = nullptr;
    bool output_full = false; // standard output is /dev/full
    bool out_begins = false;  // `out` is only the beginning of the output
};

inline void PrintTo(const Case &test, std::ostream *out)
{
    *out << test.name;
}

inline std::string Replace_All(std::string text, const std::string &from, const std::string &to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The regular files of a directory, with their bytes.
// The standard error of a run: empty when nothing is expected there, else
// holding each expected piece, "{sep}" and "{dir}" filled in.
inline void Expect_Err_Holds(const std::string &err, const std::vector<std::string> &pieces, const std::string &dir)
{
    if (pieces.empty()) {
        EXPECT_EQ(err, "");
    }
    for (const std::string &piece : pieces) {
        const std::string expected_piece = Replace_All(Replace_All(piece, "{sep}", std::string(1, files::Separator)),
                                                       "{dir}", dir);
        EXPECT_NE(err.find(expected_piece), std::string::npos) << err;
    }
}

inline Files Files_In(const std::string &dir)
{
    Files files;
    for (const auto &entry : std::filesystem::directory_iterator(std::filesystem::u8path(dir))) {
        if (entry.is_regular_file())
            files[entry.path().filename().u8string()] = *Read_File(entry.path().u8string());
    }
    return files;
}

class Quarvel_Mix : public ::testing::TestWithParam<Case>
{
};

TEST_P(Quarvel_Mix, Runs)
{
    const Case &test = GetParam();
    Scratch_Dir scratch;
    const std::string dir = scratch.Path("Skins");
    std::filesystem::create_directory(std::filesystem::u8path(dir));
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
    const test_support::Child_Result run = test_support::Run_Child(
        QUARVEL_MIX_EXE, arguments, test.output_full ? "/dev/full" : scratch.Path("out"), scratch.Path("err"));

    EXPECT_EQ(run.status, test.status) << run.err;
    EXPECT_EQ(test.out_begins ? run.out.substr(0, test.out.size()) : run.out, test.out);
    Expect_Err_Holds(run.err, test.err_holds, dir);
    EXPECT_EQ(Files_In(dir), expected);
}

} // namespace quarvel_mix_suites

#endif
