// The real program under a real X server, driven from outside by real
// pointer and keyboard input: a new skin mixed from two sample skins and
// saved through the real confirmation box, then the window closed as a
// window manager would, which stores the settings.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "settings/settings.h"
#include "skins/skin_files.h"
#include "support/close_request_posix.h"
#include "support/program_run_posix.h"
#include "support/skin_window.h"
#include "support/tagged_lines.h"
#include "support/test_files.h"
#include "support/window_input_posix.h"
#include "support/xdotool_posix.h"

using test_support::Read_File;
using test_support::Send_Close_Request;
using test_support::Tagged_Lines;

namespace {

namespace fs = std::filesystem;
using test_support::Click_At;
using test_support::Has_Focus;
using test_support::Point_In;
using test_support::Save_New_Skin;
using test_support::Wait_For_Window;
using test_support::Wait_Until;
using test_support::Window_Origin;
using test_support::Xdotool;

const QString Window_Title = QStringLiteral("Korvex Skins Mixer");
const QString New_Skin = QStringLiteral("Mixed_E2E");

class EndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty())
            << "xdotool is missing (tools/install-deps.sh installs it)";
        const std::string problem = run.Prepare();
        ASSERT_TRUE(problem.empty()) << problem;
    }

    std::string Skins_Directory() const { return run.Skins_Directory().toStdString(); }
    std::string Skin_File(const std::string &name, const char *suffix) const
    {
        return skins::Skin_Path(Skins_Directory(), name, suffix);
    }

    test_support::Program_Run run;
    QProcess &process = run.Process();
};

TEST_F(EndToEnd, MixSaveAndCloseThroughRealInput)
{
    const std::optional<std::vector<std::string>> catalogue = skins::Scan_Skins(Skins_Directory());
    ASSERT_TRUE(catalogue && catalogue->size() >= 2);
    const std::string top = (*catalogue)[0];
    const std::string bottom = (*catalogue)[1];

    ASSERT_TRUE(run.Start());
    const unsigned long window = Wait_For_Window(process.processId(), Window_Title);
    ASSERT_NE(window, 0u) << "the window did not show";
    const QPoint origin = Window_Origin(window);

    // The second skin as the bottom: the first item, then one down.
    Click_At(origin + Point_In("Bottom_List", 0.5, 0.04));
    Wait_Until([&] { return Has_Focus(window); }, 5000);
    Xdotool({"key", "Down"});
    const std::string saved = Save_New_Skin(process.processId(), window, New_Skin);
    ASSERT_TRUE(saved.empty()) << saved;

    const std::string new_name = New_Skin.toStdString();
    EXPECT_TRUE(Wait_Until([&] { return fs::exists(Skin_File(new_name, ".msk")); }, 15000))
        << "no new skin was written";

    const char *display = std::getenv("DISPLAY");
    ASSERT_TRUE(Send_Close_Request(display ? display : "", window));
    ASSERT_TRUE(process.waitForFinished(15000)) << "the program did not close";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);

    EXPECT_EQ(Read_File(Skin_File(new_name, "1.bmp")), Read_File(Skin_File(top, "1.bmp")));
    for (const char *suffix : {"2.bmp", "3.bmp", ".ini"}) {
        SCOPED_TRACE(suffix);
        EXPECT_EQ(Read_File(Skin_File(new_name, suffix)), Read_File(Skin_File(bottom, suffix)));
    }
    const std::string merged = Tagged_Lines(Read_File(Skin_File(top, ".msk")).value_or(""), 'T')
                             + Tagged_Lines(Read_File(Skin_File(bottom, ".msk")).value_or(""), 'B');
    EXPECT_FALSE(merged.empty());
    EXPECT_EQ(Read_File(Skin_File(new_name, ".msk")), merged);

    const std::string settings_path = run.Path("quarvel.ini").toStdString();
    EXPECT_NE(Read_File(settings_path).value_or("").find("[Skins]"), std::string::npos);
    const auto stored = settings::Read_Settings(settings_path);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->directory, Skins_Directory());
    EXPECT_EQ(stored->language, lang::Language::French);
}

} // namespace
