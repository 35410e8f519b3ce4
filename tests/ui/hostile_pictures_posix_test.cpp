// Hostile pictures that POSIX alone can make under the window (see
// support/hostile_case.h for the rules every case keeps): links that lead
// nowhere or to an endless device, a FIFO, a file nobody may read.
#include <filesystem>
#include <string>
#include <vector>

#include <QSize>
#include <gtest/gtest.h>

#include "hostile_pictures_fixture.h"
#include "support/hostile_case_posix.h"
#include "support/permissions_posix.h"
#include "support/qt_printers.h"

namespace {

namespace fs = std::filesystem;
using namespace test_support;
using namespace hostile_pictures_suites;

Hostile_Case Unreadable_Case()
{
    const std::string bitmap = Encoded_Picture(Loadable_Colour, "BMP", QSize(40, 30));
    Hostile_Case c = Picture_Case({"Unreadable",
                                   [bitmap](const std::string &path) {
                                       Write_File(path, bitmap);
                                       fs::permissions(path, fs::perms::none);
                                   },
                                   Regular, Unreadable, Fails, Small});
    c.prepare = [prepare = c.prepare](Case_Run &run) {
        if (Running_As_Root())
            run.Skip("root reads every file");
        else
            prepare(run);
    };
    return c;
}

std::vector<Hostile_Case> Cases()
{
    return {
        Picture_Case({"BrokenLink", [](const std::string &path) { fs::create_symlink("no-such-picture.bmp", path); },
                      Special, Unreadable, Fails, Small}),
        Picture_Case({"LinkToEndlessDevice", [](const std::string &path) { fs::create_symlink("/dev/zero", path); },
                      Special, Unreadable, Fails, Small}),
        Picture_Case({"Fifo", Make_Fifo, Special, Unreadable, Fails, Small}),
        Unreadable_Case(),
    };
}

TEST_P(HostilePictures, WindowCopesWithoutDamage)
{
    Run_Hostile_Case(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, HostilePictures, ::testing::ValuesIn(Cases()), Case_Name);

} // namespace
