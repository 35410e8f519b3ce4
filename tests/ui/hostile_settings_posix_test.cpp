// Settings files that POSIX alone can make unusable under the window (see
// support/hostile_case.h for the rules every case keeps): a FIFO under the
// settings file's name, a file nobody may read, a program directory nobody
// may write.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hostile_settings_fixture.h"
#include "support/hostile_case_posix.h"
#include "support/permissions_posix.h"
#include "support/qt_printers.h"

namespace {

namespace fs = std::filesystem;
using namespace test_support;
using namespace hostile_settings_suites;

Hostile_Case Settings_Unreadable_Case()
{
    Hostile_Case c = Settings_Not_A_File_Case("Unreadable", [](const std::string &path) {
        Write_File(path, "[Skins]\nLangue=EN\n");
        fs::permissions(path, fs::perms::none);
    });
    c.prepare = [prepare = c.prepare](Case_Run &run) {
        if (Running_As_Root())
            run.Skip("root reads every file");
        else
            prepare(run);
    };
    return c;
}

Hostile_Case Settings_Read_Only_Program_Case()
{
    auto written = std::make_shared<std::string>();
    Hostile_Case c;
    c.name = "SettingsReadOnlyProgramDirectory";
    c.prepare = [written](Case_Run &run) {
        *written = "[Skins]\r\n" + Skins_Line(run.home, "\r\n") + "Langue=EN\r\n";
        Make_Read_Only(run, run.home.Program(), [&run, written] {
            fs::create_directories(run.home.Skins());
            run.Write_Skins({Alpha, Beta});
            Write_File(run.home.Settings_File(), *written);
        });
    };
    c.act = [](Case_Run &run) { Expect_Start(run, {"EN", true}); };
    c.after_close = [written](Case_Run &run) { EXPECT_TRUE(Read_File(run.home.Settings_File()) == *written); };
    return c;
}

std::vector<Hostile_Case> Cases()
{
    return {Settings_Not_A_File_Case("IsAFifo", Make_Fifo), Settings_Unreadable_Case(),
            Settings_Read_Only_Program_Case()};
}

TEST_P(HostileSettings, WindowCopesWithoutDamage)
{
    Run_Hostile_Case(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileSettings, ::testing::ValuesIn(Cases()), Case_Name);

} // namespace
