// Damaged settings files under the window (see support/hostile_case_posix.h for
// the rules every case keeps): garbage, odd encodings and line ends, huge
// values, duplicates, something that is no file, a read-only program
// directory.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <gtest/gtest.h>

#include "settings/settings.h"
#include "support/hostile_case_posix.h"
#include "support/qt_printers.h"
#include "ui/message_boxes.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"

using test_support::Read_File;
using test_support::Write_File;

namespace {

namespace fs = std::filesystem;
using namespace test_support;
using preview_skins::Items;

// Language and directory the window must start with.
struct Started_With {
    const char *code;
    bool stored_directory; // the skins directory is read from the file
};

void Expect_Start(Case_Run &run, const Started_With &start)
{
    ui::Skinner &window = *run.window;
    EXPECT_EQ(QString::fromStdString(window.Session().Language_Code()), QString::fromUtf8(start.code));
    if (start.stored_directory) {
        EXPECT_EQ(window.Session().Directory(), run.home.Skins());
        EXPECT_EQ(Items(Controls_Of(window).Top_List), QStringList({"Alpha", "Beta"}));
    }
}

// The settings file holds `content` at start; after the close it holds
// exactly the same bytes (both keys rewritten with the values they had).
Hostile_Case Settings_Kept_Case(const std::string &name, std::function<std::string(const Home &)> content,
                                Started_With start)
{
    auto written = std::make_shared<std::string>();
    Hostile_Case c;
    c.name = "Settings" + name;
    c.prepare = [content, written](Case_Run &run) {
        run.Write_Skins({Alpha, Beta});
        *written = content(run.home);
        Write_File(run.home.Settings_File(), *written);
    };
    c.act = [start](Case_Run &run) { Expect_Start(run, start); };
    c.after_close = [written](Case_Run &run) {
        EXPECT_TRUE(Read_File(run.home.Settings_File()) == *written) << "the settings file was rewritten";
    };
    return c;
}

std::string Skins_Line(const Home &home, const char *end = "\n")
{
    return "Repertoire=" + home.Skins() + end;
}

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

// Something that is no settings file stands under its name: the defaults
// apply, and the close leaves it alone.
Hostile_Case Settings_Not_A_File_Case(const std::string &name, std::function<void(const std::string &)> make,
                                      bool needs_non_root = false)
{
    Hostile_Case c;
    c.name = "Settings" + name;
    c.prepare = [make, needs_non_root](Case_Run &run) {
        if (needs_non_root && test_support::Running_As_Root()) {
            run.Skip("root reads every file");
            return;
        }
        run.Write_Skins({Alpha, Beta});
        make(run.home.Settings_File());
    };
    c.act = [](Case_Run &run) { Expect_Start(run, {"FR", true}); };
    c.after_close = [](Case_Run &run) {
        for (const std::string &change : Changes_Between(run.outside_before, run.Outside_Skins()))
            EXPECT_EQ(change.find("program/quarvel.ini"), std::string::npos)
                << "the close touched what stands under the settings file's name: " << change;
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
        run.Make_Read_Only(run.home.Program(), [&run, written] {
            fs::create_directories(run.home.Skins());
            run.Write_Skins({Alpha, Beta});
            Write_File(run.home.Settings_File(), *written);
        });
    };
    c.act = [](Case_Run &run) { Expect_Start(run, {"EN", true}); };
    c.after_close = [written](Case_Run &run) {
        EXPECT_TRUE(Read_File(run.home.Settings_File()) == *written);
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
    cases.push_back(Settings_Kept_Case(
        "NoFinalLineEnd", [](const Home &home) { return "[Skins]\n" + Skins_Line(home) + "Langue=EN"; },
        {"EN", true}));
    cases.push_back(Settings_Kept_Case(
        "ValueOfMegabytes",
        [](const Home &) { return "[Skins]\r\nLangue=EN\r\nRepertoire=/" + std::string(8 * MiB, 'x') + "\r\n"; },
        {"EN", false}));
    cases.push_back(Settings_Kept_Case(
        "DuplicateSectionsAndKeys",
        [](const Home &home) {
            return "[Skins]\n" + Skins_Line(home) + "Langue=EN\nRepertoire=/nowhere\n[Other]\nk=v\n"
                   "[Skins]\nLangue=FR\nRepertoire=/elsewhere\n";
        },
        {"EN", true}));
    cases.push_back(Settings_Not_A_File_Case(
        "IsADirectory", [](const std::string &path) { fs::create_directory(path); }));
    cases.push_back(Settings_Not_A_File_Case("IsAFifo", Make_Fifo));
    cases.push_back(Settings_Not_A_File_Case(
        "Unreadable",
        [](const std::string &path) {
            Write_File(path, "[Skins]\nLangue=EN\n");
            fs::permissions(path, fs::perms::none);
        },
        true));
    cases.push_back(Settings_Read_Only_Program_Case());
    return cases;
}

class HostileSettings : public ::testing::TestWithParam<Hostile_Case>
{
};

TEST_P(HostileSettings, WindowCopesWithoutDamage)
{
    Run_Hostile_Case(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileSettings, ::testing::ValuesIn(Cases()), Case_Name);

} // namespace
