// Pictures that only Windows puts under a skin's names, under the window (see
// support/hostile_case.h for the rules every case keeps): junctions, to a
// directory and to one that is gone.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hostile_pictures_fixture.h"
#include "support/junction_win32.h"
#include "support/qt_printers.h"

namespace {

namespace fs = std::filesystem;
using namespace test_support;
using namespace hostile_pictures_suites;

// A junction at `path` to a directory beside the skins directory, which is
// removed again when `dangling`.
void Make_Junction_At(const std::string &path, bool dangling)
{
    const fs::path picture = fs::u8path(path);
    const fs::path target = picture.parent_path().parent_path() / (picture.filename().wstring() + L".target");
    fs::create_directory(target);
    ASSERT_TRUE(Make_Junction(path, target.u8string())) << path;
    if (dangling)
        fs::remove(target);
}

std::vector<Hostile_Case> Cases()
{
    return {
        Picture_Case({"JunctionToADirectory", [](const std::string &path) { Make_Junction_At(path, false); },
                      Special, Unreadable, Fails, Small}),
        Picture_Case({"JunctionToNowhere", [](const std::string &path) { Make_Junction_At(path, true); }, Special,
                      Unreadable, Fails, Small}),
    };
}

TEST_P(HostilePictures, WindowCopesWithoutDamage)
{
    Run_Hostile_Case(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, HostilePictures, ::testing::ValuesIn(Cases()), Case_Name);

} // namespace
