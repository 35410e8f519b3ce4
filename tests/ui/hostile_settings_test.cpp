// Damaged settings files under the window (see support/hostile_case.h for the
// rules every case keeps): garbage, odd encodings and line ends, huge values,
// duplicates, a directory under the settings file's name.
#include <filesystem>
#include <string>
#include <vector>

#include <QString>
#include <gtest/gtest.h>

#include "files/path_spelling.h"
#include "hostile_settings_fixture.h"
#include "settings/settings.h"
#include "support/qt_printers.h"

namespace {

namespace fs = std::filesystem;
using namespace test_support;
using namespace hostile_settings_suites;

// Bytes that hold no section at all: the file opens, neither key is there,
// so the directory read is empty and the language French. The close adds the
// section after the garbage and keeps every byte of it.
Hostile_Case Settings_Garbage_Case()
{
    const std::string garbage = Random_Bytes(64 * 1024, 3);
    Hostile_Case c;
    c.name = "SettingsBinaryGarbage";
    c.prepare = [garbage](Case_Run &run) {
        run.Write_Skins({Alpha, Beta});
        Write_File(run.home.Settings_File(), garbage);
    };
    c.act = [](Case_Run &run) {
        EXPECT_EQ(QString::fromStdString(run.window->Session().Language_Code()), QStringLiteral("FR"));
        EXPECT_EQ(run.window->Session().Directory(), "");
    };
    c.after_close = [garbage](Case_Run &run) {
        const std::string now = Read_File(run.home.Settings_File()).value_or("");
        EXPECT_TRUE(now.compare(0, garbage.size(), garbage) == 0) << "the garbage was not kept";
        const auto stored = settings::Read_Settings(run.home.Settings_File());
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->directory, "");
        EXPECT_EQ(stored->language, lang::Language::French);
    };
    return c;
}

std::vector<Hostile_Case> Cases()
{
    std::vector<Hostile_Case> cases;
    cases.push_back(Settings_Garbage_Case());
    cases.push_back(Settings_Kept_Case(
        "ByteOrderMark",
        [](const Home &home) { return "\xEF\xBB\xBF[Skins]\r\n" + Skins_Line(home, "\r\n") + "Langue=EN\r\n"; },
        {"EN", true}));
    cases.push_back(Settings_Kept_Case("NoFinalLineEnd",
                                       [](const Home &home) { return "[Skins]\n" + Skins_Line(home) + "Langue=EN"; },
                                       {"EN", true}));
    cases.push_back(Settings_Kept_Case("ValueOfMegabytes",
                                       [](const Home &) {
                                           return "[Skins]\r\nLangue=EN\r\nRepertoire="
                                                + files::Native_Spelling("/" + std::string(8 * MiB, 'x')) + "\r\n";
                                       },
                                       {"EN", false}));
    cases.push_back(Settings_Kept_Case("DuplicateSectionsAndKeys",
                                       [](const Home &home) {
                                           return "[Skins]\n" + Skins_Line(home)
                                                + "Langue=EN\nRepertoire=/nowhere\n[Other]\nk=v\n"
                                                  "[Skins]\nLangue=FR\nRepertoire=/elsewhere\n";
                                       },
                                       {"EN", true}));
    cases.push_back(Settings_Not_A_File_Case("IsADirectory",
                                             [](const std::string &path) { fs::create_directory(path); }));
    return cases;
}

TEST_P(HostileSettings, WindowCopesWithoutDamage)
{
    Run_Hostile_Case(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileSettings, ::testing::ValuesIn(Cases()), Case_Name);

} // namespace
