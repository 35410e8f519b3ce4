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

#include <windows.h>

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
    if (const unsigned long error = Make_Junction(path, target.u8string()))
        FAIL() << "no junction made at " << path << " (error " << error << ")";
    if (dangling)
        fs::remove(target);
}

// Whether a junction can be made here, tried in `directory` and removed.
unsigned long Junction_Error(const std::string &directory)
{
    const fs::path probe = fs::u8path(directory) / "junction-probe", target = fs::u8path(directory) / "probe-target";
    fs::create_directory(target);
    const unsigned long error = Make_Junction(probe.u8string(), target.u8string());
    if (error == 0)
        ::RemoveDirectoryW(probe.c_str());
    fs::remove(target);
    return error;
}

Hostile_Case Junction_Case(const std::string &name, bool dangling)
{
    Hostile_Case c = Picture_Case({name, [dangling](const std::string &path) { Make_Junction_At(path, dangling); },
                                   Special, Unreadable, Fails, Small});
    c.prepare = [prepare = c.prepare](Case_Run &run) {
        if (const unsigned long error = Junction_Error(run.home.Program()))
            run.Skip("this system makes no junction (error " + std::to_string(error) + ")");
        else
            prepare(run);
    };
    return c;
}

std::vector<Hostile_Case> Cases()
{
    return {Junction_Case("JunctionToADirectory", false), Junction_Case("JunctionToNowhere", true)};
}

TEST_P(HostilePictures, WindowCopesWithoutDamage)
{
    Run_Hostile_Case(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, HostilePictures, ::testing::ValuesIn(Cases()), Case_Name);

} // namespace
