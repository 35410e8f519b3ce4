// The watch of a skins directory: what changes in it and of it tell, that
// nothing beside it does, and that a system that gives no watch is told.
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "files/directory_watch.h"
#include "support/call_faults.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

namespace {

namespace fs = std::filesystem;
using test_support::Scratch_Dir;
using test_support::Write_File;

// Long enough for a system whose notifications come through a server
// (Windows programs under Wine).
constexpr auto Wait = std::chrono::milliseconds(500);

// Takes the watch's changes until one counts or the wait is over.
bool Changed_Within(files::Directory_Watch &watch, std::chrono::milliseconds wait = Wait)
{
    const auto end = std::chrono::steady_clock::now() + wait;
    do {
        if (watch.Take_Changes())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

// A root holding the directory watched, Skins, as each case lays it out.
struct Watch_Case {
    const char *title;
    std::function<void(const Scratch_Dir &)> before;
    std::function<void(const Scratch_Dir &)> change;
    bool told;
    const char *directory = "Skins";
};

void PrintTo(const Watch_Case &c, std::ostream *out)
{
    *out << c.title;
}

void Skins(const Scratch_Dir &root)
{
    fs::create_directory(root.Path("Skins"));
}

std::string In_Skins(const Scratch_Dir &root, const std::string &name)
{
    return root.Path("Skins") + static_cast<char>(fs::path::preferred_separator) + name;
}

class Watching : public testing::TestWithParam<Watch_Case>
{
};

TEST_P(Watching, TellsWhatConcernsTheDirectoryAlone)
{
    const Watch_Case &c = GetParam();
    const Scratch_Dir root;
    c.before(root);
    files::Directory_Watch watch;
    ASSERT_EQ(watch.Open_Error(), 0);
    ASSERT_EQ(watch.Follow(root.Path(c.directory)), 0);

    c.change(root);

    EXPECT_EQ(Changed_Within(watch), c.told);
}

const Watch_Case Watch_Cases[] = {
    {"AFileMade", Skins, [](auto &r) { Write_File(In_Skins(r, "A2.bmp"), "a"); }, true},
    {"AFileRemoved",
     [](auto &r) {
         Skins(r);
         Write_File(In_Skins(r, "A2.bmp"), "a");
     },
     [](auto &r) { fs::remove(In_Skins(r, "A2.bmp")); }, true},
    {"AFileRenamed",
     [](auto &r) {
         Skins(r);
         Write_File(In_Skins(r, "A2.bmp"), "a");
     },
     [](auto &r) { fs::rename(In_Skins(r, "A2.bmp"), In_Skins(r, "B2.bmp")); }, true},
    {"AFileMovedIn",
     [](auto &r) {
         Skins(r);
         Write_File(r.Path("A2.bmp"), "a");
     },
     [](auto &r) { fs::rename(r.Path("A2.bmp"), In_Skins(r, "A2.bmp")); }, true},
    {"AFileMovedOut",
     [](auto &r) {
         Skins(r);
         Write_File(In_Skins(r, "A2.bmp"), "a");
     },
     [](auto &r) { fs::rename(In_Skins(r, "A2.bmp"), r.Path("A2.bmp")); }, true},
    {"AFileRewritten",
     [](auto &r) {
         Skins(r);
         Write_File(In_Skins(r, "A2.bmp"), "a");
     },
     [](auto &r) { Write_File(In_Skins(r, "A2.bmp"), "another picture"); }, true},
    // Holding a skin: under Wine (and on a Windows without POSIX deletes) an
    // empty directory that a watch holds open is removed only once the
    // watch lets it go (directory_watch_posix_test.cpp has that case).
    {"TheDirectoryRemoved",
     [](auto &r) {
         Skins(r);
         Write_File(In_Skins(r, "A2.bmp"), "a");
     },
     [](auto &r) { fs::remove_all(r.Path("Skins")); }, true},
    {"TheDirectoryRenamedAway", Skins, [](auto &r) { fs::rename(r.Path("Skins"), r.Path("Away")); }, true},
    {"TheDirectoryMade", [](auto &) {}, Skins, true},
    {"TheDirectoryBack", [](auto &r) { fs::create_directory(r.Path("Away")); },
     [](auto &r) { fs::rename(r.Path("Away"), r.Path("Skins")); }, true},
    {"TheFirstMissingDirectoryOnTheWayMade", [](auto &) {}, [](auto &r) { fs::create_directory(r.Path("Gone")); },
     true, "Gone/Skins"},
    {"AFileMadeBeside", Skins, [](auto &r) { Write_File(r.Path("x.tmp"), "x"); }, false},
    {"AFileRemovedBeside",
     [](auto &r) {
         Skins(r);
         Write_File(r.Path("x.tmp"), "x");
     },
     [](auto &r) { fs::remove(r.Path("x.tmp")); }, false},
    {"ADirectoryMadeBeside", Skins, [](auto &r) { fs::create_directory(r.Path("Skins2")); }, false},
    {"ANameBesideRenamed",
     [](auto &r) {
         Skins(r);
         Write_File(r.Path("a"), "x");
     },
     [](auto &r) { fs::rename(r.Path("a"), r.Path("Skin")); }, false},
    {"AFileMadeInADirectoryBeside",
     [](auto &r) {
         Skins(r);
         fs::create_directory(r.Path("Other"));
     },
     [](auto &r) { Write_File(r.Path("Other") + static_cast<char>(fs::path::preferred_separator) + "A2.bmp", "a"); },
     false},
    {"AnotherDirectoryMadeWhereTheWayIsMissing", [](auto &) {},
     [](auto &r) { fs::create_directory(r.Path("Other")); }, false, "Gone/Skins"},
};

INSTANTIATE_TEST_SUITE_P(Changes, Watching, testing::ValuesIn(Watch_Cases),
                         [](const auto &info) { return std::string(info.param.title); });

// Each Follow watches what stands there now: the directory removed, made
// again and then changed is seen at every step.
TEST(Directory_Watch, FollowingAgainWatchesTheDirectoryThatIsThereNow)
{
    const Scratch_Dir root;
    Skins(root);
    files::Directory_Watch watch;
    Write_File(In_Skins(root, "A2.bmp"), "a");
    ASSERT_EQ(watch.Follow(root.Path("Skins")), 0);

    fs::remove_all(root.Path("Skins"));
    ASSERT_TRUE(Changed_Within(watch));
    ASSERT_EQ(watch.Follow(root.Path("Skins")), 0);
    Skins(root);
    ASSERT_TRUE(Changed_Within(watch));
    ASSERT_EQ(watch.Follow(root.Path("Skins")), 0);
    Write_File(In_Skins(root, "A2.bmp"), "a");
    EXPECT_TRUE(Changed_Within(watch));
}

TEST(Directory_Watch, NothingAtAllIsWatchedForThePathOfNothing)
{
    files::Directory_Watch watch;
    EXPECT_EQ(watch.Follow(""), ENOENT);
    EXPECT_FALSE(watch.Take_Changes());
}

// Every system call that makes the watch failing in turn: the failure is
// told, never taken for a watch, and the next Follow watches.
TEST(Directory_Watch, EachCallThatMakesTheWatchFailingIsTold)
{
    const Scratch_Dir root;
    Skins(root);
    const std::string skins = root.Path("Skins");
    test_support::Reset_Calls();
    {
        files::Directory_Watch watch;
        ASSERT_EQ(watch.Follow(skins), 0);
    }
    const int made = test_support::Calls_Made(test_support::Call::Watch);
    ASSERT_GE(made, 2);
    for (int nth = 1; nth <= made; ++nth) {
        SCOPED_TRACE("watch call #" + std::to_string(nth));
        test_support::Fail_Call(test_support::Call::Watch, nth, ENOSPC);
        files::Directory_Watch watch;
        if (watch.Open_Error() != 0) {
            EXPECT_EQ(watch.Open_Error(), ENOSPC);
            EXPECT_TRUE(watch.Wake_Handles().empty());
            EXPECT_EQ(watch.Follow(skins), ENOSPC);
            EXPECT_FALSE(watch.Take_Changes());
        } else {
            EXPECT_FALSE(watch.Wake_Handles().empty());
            EXPECT_EQ(watch.Follow(skins), ENOSPC);
            EXPECT_EQ(watch.Follow(skins), 0);
            Write_File(In_Skins(root, "A2.bmp"), std::to_string(nth));
            EXPECT_TRUE(Changed_Within(watch));
        }
        test_support::Reset_Calls();
    }
}

} // namespace
