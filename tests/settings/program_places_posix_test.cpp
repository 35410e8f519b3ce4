// The first start of an installed program where POSIX alone can try it: the
// modes of the directories it makes, and a user other than the one who
// installed its samples.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "files/directories.h"
#include "settings/program_places.h"
#include "support/permissions_posix.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

#include "first_start_fixture.h"

using test_support::Read_File;

namespace {

using program_places_suites::First_Start;
using program_places_suites::Sample_Files;
using settings::Prepare_Skins_Directory;
using settings::Program_Places;

// The user's own skins, and the data directory made for them, are the user's
// alone.
TEST_F(First_Start, ThePrivateSkinsDirectoryIsTheUsersAlone)
{
    ASSERT_TRUE(Prepare_Skins_Directory(Places()).empty());
    EXPECT_EQ(test_support::Mode_Of(dir.Path("home")), 0700u);
    EXPECT_EQ(test_support::Mode_Of(Skins()), 0700u);
}

TEST(Make_Directories, SaysWhyADirectoryCannotBeMade)
{
    if (test_support::Running_As_Root())
        GTEST_SKIP() << "root writes into read-only directories";
    test_support::Scratch_Dir dir;
    ASSERT_EQ(files::Make_Directories(dir.Path("a")), 0);
    ASSERT_EQ(::chmod(dir.Path("a").c_str(), 0500), 0);
    EXPECT_EQ(files::Make_Directories(dir.Path("a/new")), EACCES);
}

// A normal user, with the samples installed by root: the first start makes
// the user's skins, and a new skin can be written into them at once.
TEST_F(First_Start, ANormalUsersFirstStartGivesSkinsItCanSaveInto)
{
    if (!test_support::Running_As_Root())
        GTEST_SKIP() << "needs root to act as another user";
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    std::filesystem::create_directory(dir.Path("home"));
    ASSERT_EQ(::chown(dir.Path("home").c_str(), test_support::Nobody, test_support::Nobody), 0);
    const Program_Places places = Places();

    enum : int { Prepared = 1, Saved = 2, Unreachable = 4 };
    const int answers = test_support::Exit_Code_As_Nobody([&] {
        if (::access(dir.Path("home").c_str(), W_OK | X_OK) != 0)
            return int(Unreachable);
        const bool prepared = Prepare_Skins_Directory(places).empty();
        const std::string saved = Skins() + "/Mixed.msk";
        const bool saved_there = ::close(::open(saved.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644)) == 0;
        return (prepared ? Prepared : 0) | (saved_there ? Saved : 0);
    });
    ASSERT_NE(answers, 255) << "the child could not become nobody";
    if (answers == Unreachable)
        GTEST_SKIP() << "nobody cannot reach the scratch directory under " << dir.Path();
    EXPECT_TRUE(answers & Prepared);
    EXPECT_TRUE(answers & Saved);
    for (const std::string &name : Sample_Files)
        EXPECT_EQ(Read_File(Skins() + "/" + name), "sample " + name);
}

} // namespace
