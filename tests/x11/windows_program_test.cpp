// The Windows build's real Quarvel.exe under Wine, on this suite's private X
// server, worked from outside as a user would: it shows the sample skins, a
// new skin under a name beyond ASCII is pasted, saved from the keyboard and
// confirmed with the French "Oui", and closing the window leaves the
// settings as a Windows program writes them (scaled displays have a suite of
// their own, windows_scaled_display_test.cpp). tools/windows.sh runs it after
// the Windows build, naming what to run:
//   QUARVEL_WINDOWS_EXE    the built Quarvel.exe
//   QUARVEL_WINDOWS_SKINS  the sample skins drawn beside it
//   QUARVEL_WINE           the Wine loader (its prefix is WINEPREFIX)
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include "skins/skin_files.h"
#include "support/close_request_posix.h"
#include "support/program_run_posix.h"
#include "support/tagged_lines.h"
#include "support/test_files.h"
#include "support/window_input_posix.h"
#include "support/xdotool_posix.h"
#include "ui/twips.h"

namespace {

namespace fs = std::filesystem;
using test_support::Click_At;
using test_support::Point_In;
using test_support::Read_File;
using test_support::Tagged_Lines;
using test_support::Wait_For_Window;
using test_support::Wait_Until;
using test_support::Window_Origin;
using test_support::Xdotool;

const QString Window_Title = QStringLiteral("Korvex Skins Mixer");
// "Mélange_Wine": a name whose UTF-16 and UTF-8 forms differ.
const QString New_Skin = QString::fromUtf8("M\xc3\xa9lange_Wine");

class WindowsProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const test_support::Program_Run::Source windows_build{qEnvironmentVariable("QUARVEL_WINDOWS_EXE"),
                                                              qEnvironmentVariable("QUARVEL_WINDOWS_SKINS"),
                                                              qEnvironmentVariable("QUARVEL_WINE")};
        if (windows_build.program.isEmpty() || windows_build.emulator.isEmpty())
            GTEST_SKIP() << "runs with the Windows build: tools/windows.sh names the program and Wine";
        ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty())
            << "xdotool is missing (tools/install-deps.sh installs it)";
        const std::string problem = run.Prepare(windows_build);
        ASSERT_TRUE(problem.empty()) << problem;
    }

    static std::string Display()
    {
        const char *display = std::getenv("DISPLAY");
        return display ? display : "";
    }

    void TearDown() override
    {
        run.Stop();
        if (HasFailure())
            run.Keep_Screen();
    }

    std::string Skins_Directory() const { return run.Skins_Directory().toStdString(); }
    std::string Skin_File(const std::string &name, const char *suffix) const
    {
        return skins::Skin_Path(Skins_Directory(), name, suffix);
    }

    test_support::Program_Run run;
    QProcess &process = run.Process();
};

TEST_F(WindowsProgram, ShowsTheSamplesSavesUnderAFrenchConfirmationAndStoresWindowsSettings)
{
    const std::optional<std::vector<std::string>> catalogue = skins::Scan_Skins(Skins_Directory());
    ASSERT_TRUE(catalogue && catalogue->size() >= 2);
    const std::string top = (*catalogue)[0];
    const std::string bottom = (*catalogue)[0];

    ASSERT_TRUE(run.Start()) << process.errorString().toStdString();
    const unsigned long window = Wait_For_Window(process.processId(), Window_Title);
    ASSERT_NE(window, 0u) << "the window did not show";
    const QRect inner = run.Wait_For_Window(Display());
    ASSERT_TRUE(inner.isValid()) << "the window's background did not settle";
    EXPECT_EQ(inner.size(), QSize(ui::Pixels(10905) - 8, ui::Pixels(10100) - 31))
        << "the same working size as on Linux";

    // The save panel's name field takes the focus from a click; the rest is
    // typed: the name, Tab to the save button, Space, and "o" for "Oui",
    // which only a French confirmation box answers to.
    // Wine hands each event to the program in its own time: each step is
    // given a moment before the next, as a person's hand would.
    const QPoint origin = Window_Origin(window);
    const auto step = [](const QStringList &arguments) {
        Xdotool(arguments);
        QTest::qWait(500);
    };
    Click_At(origin + Point_In("Name_Field", 0.8, 0.5));
    QTest::qWait(500);
    // The name goes in as a user pastes it: the keyboard of the test's X
    // server has no "é", and Wine takes the clipboard from X.
    QGuiApplication::clipboard()->setText(New_Skin);
    step({"key", "ctrl+a"});
    step({"key", "ctrl+v"});
    QTest::qWait(1000);
    step({"key", "Tab"});
    step({"key", "space"});
    const unsigned long question = Wait_For_Window(process.processId(), QStringLiteral("Confirmation"));
    ASSERT_NE(question, 0u) << "the confirmation box did not show";
    Xdotool({"windowfocus", QString::number(question)});
    Xdotool({"key", "o"});

    const std::string new_name = New_Skin.toStdString();
    ASSERT_TRUE(Wait_Until([&] { return fs::exists(Skin_File(new_name, ".msk")); }, 20000))
        << "no new skin was written: the confirmation did not take \"o\" for \"Oui\"";

    ASSERT_TRUE(test_support::Send_Close_Request(Display(), window));
    ASSERT_TRUE(process.waitForFinished(20000)) << "the program did not close";
    EXPECT_EQ(process.exitCode(), 0);

    // Top and bottom are the first skin: the selections as the window starts.
    for (const char *suffix : {"1.bmp", "2.bmp", "3.bmp", ".ini"}) {
        SCOPED_TRACE(suffix);
        EXPECT_EQ(Read_File(Skin_File(new_name, suffix)), Read_File(Skin_File(bottom, suffix)));
    }
    const std::string merged = Tagged_Lines(Read_File(Skin_File(top, ".msk")).value_or(""), 'T')
                             + Tagged_Lines(Read_File(Skin_File(bottom, ".msk")).value_or(""), 'B');
    EXPECT_EQ(Read_File(Skin_File(new_name, ".msk")), merged);

    // The settings as Windows programs write them: CR LF line ends, and the
    // directory as a Windows path (Wine shows the Linux root as drive Z:).
    std::string windows_directory = "Z:" + Skins_Directory();
    for (char &c : windows_directory)
        if (c == '/')
            c = '\\';
    EXPECT_EQ(Read_File(run.Path("quarvel.ini").toStdString()),
              "[Skins]\r\nRepertoire=" + windows_directory + "\r\nLangue=FR\r\n");
}

} // namespace
