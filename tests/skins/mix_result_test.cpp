#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "files/error_text.h"
#include "skins/mix.h"
#include "support/call_faults.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"
#ifndef _WIN32
#include "support/scratch_mount.h"
#endif

using test_support::Scratch_Dir;
using test_support::Write_File;

namespace skins {

bool operator==(const Unwritten_File &a, const Unwritten_File &b)
{
    return a.path == b.path && a.failed_path == b.failed_path && a.error == b.error && a.in_place == b.in_place;
}

void PrintTo(const Unwritten_File &file, std::ostream *out)
{
    *out << "{" << file.path << ", " << file.failed_path << ", " << files::Error_Text(file.error)
         << (file.in_place ? ", in place" : "") << "}";
}

} // namespace skins

namespace {

using skins::Unwritten_File;

// Names below are relative to the skins directory; "" stands for none.
struct Unwritten {
    const char *file, *failed;
    int error;
    bool in_place = false;
};

struct Result_Case {
    const char *label;
    std::function<bool(const std::string &directory)> prepare;
    std::vector<Unwritten> expected;
};

void PrintTo(const Result_Case &c, std::ostream *out)
{
    *out << c.label;
}

void Write_Sources(const std::string &directory)
{
    for (const char *name : {"Top1.bmp", "Bot2.bmp", "Bot3.bmp", "Bot.ini"})
        Write_File(directory + "/" + name, std::string(8 * 1024, 'p'));
    Write_File(directory + "/Top.msk", "T1\r\n");
    Write_File(directory + "/Bot.msk", "B1\r\n");
}

const Result_Case Cases[] = {
    {"whole skin", [](const std::string &) { return true; }, {}},
    {"missing source",
     [](const std::string &directory) { return std::filesystem::remove(directory + "/Bot3.bmp"); },
     {{"New3.bmp", "Bot3.bmp", ENOENT}}},
    {"missing top .msk",
     [](const std::string &directory) { return std::filesystem::remove(directory + "/Top.msk"); },
     {{"New.msk", "Top.msk", ENOENT}}},
    // A picture's name taken after the checks refuses the whole mix
    // instead (mix_skin_test.cpp).
    {"target taken by a directory",
     [](const std::string &directory) { return std::filesystem::create_directory(directory + "/New.ini"); },
     {{"New.ini", "New.ini", EISDIR}}},
#ifndef _WIN32 // POSIX only: Windows flushes no directory, its renames write through
    // The first picture is flushed, renamed, then its directory flushed.
    {"directory not flushed after a picture",
     [](const std::string &) {
         test_support::Fail_Call(test_support::Call::Flush, 2, EIO);
         return true;
     },
     {{"New1.bmp", "New1.bmp", EIO, true}}},
    // The .msk is the last file written: its directory flush is the last flush.
    {"directory not flushed after the .msk",
     [](const std::string &) {
         test_support::Fail_Call(test_support::Call::Flush, 10, EIO);
         return true;
     },
     {{"New.msk", "New.msk", EIO, true}}},
#endif
};

class Mix_Result_Of : public testing::TestWithParam<Result_Case> {};

TEST_P(Mix_Result_Of, NamesEveryNewFileNotWrittenWithTheRealError)
{
    Scratch_Dir dir;
    Write_Sources(dir.Path());
    ASSERT_TRUE(GetParam().prepare(dir.Path()));

    const skins::Mix_Result result = skins::Mix_Skin(dir.Path(), "Top", "Bot", "New", nullptr);
    test_support::Reset_Calls();

    std::vector<Unwritten_File> expected;
    for (const Unwritten &file : GetParam().expected)
        expected.push_back({dir.Path(file.file), dir.Path(file.failed), file.error, file.in_place});
    EXPECT_EQ(result.unwritten, expected);
    EXPECT_EQ(result.Complete(), expected.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, Mix_Result_Of, testing::ValuesIn(Cases));

// POSIX only from here: users, permission bits and mounts.
#ifndef _WIN32
std::vector<Unwritten_File> Every_File_Failing_With(const Scratch_Dir &dir, int error)
{
    std::vector<Unwritten_File> all;
    for (const char *name : {"New1.bmp", "New2.bmp", "New3.bmp", "New.ini", "New.msk"})
        all.push_back({dir.Path(name), dir.Path(name), error});
    return all;
}

// Fills what is left of the file system holding `directory`.
void Fill_Up(const std::string &directory)
{
    std::ofstream filler(directory + "/filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size()))
        ;
}

// Root may write anywhere, so under root the mix runs in a child process
// that has become `nobody`, for whom root's directory is read-only. The
// child's exit code: 0 when the result is as expected, 1 when not, 255 when
// it could not change its user.
TEST(Mix_Result_Read_Only_Directory, EveryNewFileFailsWithEacces)
{
    Scratch_Dir dir;
    Write_Sources(dir.Path());
    const auto mix_fails_as_expected = [&] {
        return skins::Mix_Skin(dir.Path(), "Top", "Bot", "New", nullptr).unwritten
            == Every_File_Failing_With(dir, EACCES);
    };
    if (!test_support::Running_As_Root()) {
        std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        EXPECT_TRUE(mix_fails_as_expected());
        return;
    }
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0755));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setresgid(test_support::Nobody, test_support::Nobody, test_support::Nobody) != 0 || ::setresuid(test_support::Nobody, test_support::Nobody, test_support::Nobody) != 0)
            ::_exit(255);
        ::_exit(mix_fails_as_expected() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 255) << "the child could not become nobody";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the mix as nobody did not fail with EACCES on every new file";
}

// A file system of its own, so that it can be filled or made read-only.
class Mix_Result_On_Mount : public testing::Test {
protected:
    void SetUp() override
    {
        if (const std::string reason = test_support::Scratch_Mount::Unavailable_Reason(); !reason.empty())
            GTEST_SKIP() << reason;
        mount.emplace(dir.Path(), 1024 * 1024);
        ASSERT_TRUE(mount->Mounted());
        Write_Sources(dir.Path());
    }

    Scratch_Dir dir;
    std::optional<test_support::Scratch_Mount> mount;
};

TEST_F(Mix_Result_On_Mount, FullDisk)
{
    Fill_Up(dir.Path());
    EXPECT_EQ(skins::Mix_Skin(dir.Path(), "Top", "Bot", "New", nullptr).unwritten,
              Every_File_Failing_With(dir, ENOSPC));
    for (const char *name : {"New1.bmp", "New2.bmp", "New3.bmp", "New.ini"})
        EXPECT_FALSE(std::filesystem::exists(dir.Path(name))) << name << ": no empty picture left";
}

TEST_F(Mix_Result_On_Mount, ReadOnlyFileSystem)
{
    ASSERT_TRUE(mount->Make_Read_Only());
    EXPECT_EQ(skins::Mix_Skin(dir.Path(), "Top", "Bot", "New", nullptr).unwritten,
              Every_File_Failing_With(dir, EROFS));
}
#endif

} // namespace
