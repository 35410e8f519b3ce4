// The portable download as a Windows user uses it: the zip unpacked into a
// folder of the user's, quarvel-mix.exe run there on the skins beside it, and
// Quarvel.exe started there under Wine on this suite's private X server,
// keeping its settings beside itself and changing nothing in the Windows
// user's folders. tools/windows.sh runs it after cpack, naming what to run:
//   QUARVEL_WINDOWS_ZIP                Quarvel-<version>-windows-x64.zip
//   QUARVEL_WINE, QUARVEL_WINESERVER   Wine's loader and server
//   WINEPREFIX                         the Windows installation they run in
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "settings/settings.h"
#include "support/close_request_posix.h"
#include "support/command_run_posix.h"
#include "support/file_snapshot.h"
#include "support/sample_skin_files.h"
#include "support/scratch_dir.h"
#include "support/wine_run_posix.h"
#include "support/xdotool_posix.h"

namespace {

using test_support::Command_Result;
using test_support::Run_Program;
using test_support::Scratch_Dir;
using test_support::Sorted_Sample_Skins;

const QString Window_Title = QStringLiteral("Korvex Skins Mixer");

class Windows_Portable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char *zip = std::getenv("QUARVEL_WINDOWS_ZIP");
        if (!zip || !wine.Missing().isEmpty())
            GTEST_SKIP() << "runs with the Windows build's zip: tools/windows.sh names it and Wine";
        ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty())
            << "xdotool is missing (tools/install-deps.sh installs it)";
        ASSERT_TRUE(QDir().mkpath(Folder()));
        const Command_Result unzip = Run_Program("unzip", {"-q", QString::fromLocal8Bit(zip), "-d", Folder()});
        ASSERT_TRUE(unzip.finished && unzip.exit_code == 0) << unzip.output.toStdString();
        const QString problem = wine.Start(QString::fromStdString(work.Path("wine.log")));
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    }

    // Where the user unpacked it: names with spaces, as Windows folders have.
    QString Folder() const { return QString::fromStdString(work.Path("Mes programmes/Quarvel portable")); }

    Scratch_Dir work;
    test_support::Wine wine;
};

TEST_F(Windows_Portable, MixerListsTheSkinsBesideIt)
{
    const Command_Result listing = wine.Run({Folder() + "/quarvel-mix.exe", "list", "Skins"}, Folder());
    ASSERT_TRUE(listing.finished);
    EXPECT_EQ(listing.exit_code, 0) << listing.output.toStdString();
    EXPECT_EQ(listing.output, Sorted_Sample_Skins().join('\n') + '\n');
}

TEST_F(Windows_Portable, ProgramKeepsItsSettingsBesideItself)
{
    // The Windows user's folders are the installed program's: this one
    // leaves them as they were.
    const QString user = wine.User_Folder();
    ASSERT_FALSE(user.isEmpty());
    std::map<std::string, test_support::Tree_State> users_folders;
    for (const char *folder : {"AppData/Roaming/Quarvel", "AppData/Local/Quarvel", "Documents/Quarvel"})
        users_folders[folder] = test_support::Snapshot((user + '/' + folder).toStdString());

    QProcess program;
    ASSERT_TRUE(wine.Start_Program(program, Folder() + "/Quarvel.exe", Folder()));
    const unsigned long window = test_support::Wait_For_Window(program, Window_Title, 60000);
    ASSERT_NE(window, 0u) << "the window did not show";
    ASSERT_TRUE(test_support::Send_Close_Request(std::getenv("DISPLAY"), window));
    ASSERT_TRUE(program.waitForFinished(20000)) << "the program did not close";

    const auto stored = settings::Read_Settings((Folder() + "/quarvel.ini").toStdString());
    ASSERT_TRUE(stored) << "no quarvel.ini beside the program";
    // Wine shows the Linux root as drive Z:.
    EXPECT_EQ(QString::fromStdString(stored->directory), QString("Z:" + Folder() + "/Skins").replace('/', '\\'));
    for (const auto &[folder, before] : users_folders) {
        const std::vector<std::string> changes = test_support::Changes_Between(
            before, test_support::Snapshot((user + '/' + folder.c_str()).toStdString()));
        EXPECT_TRUE(changes.empty()) << folder << ": " << changes.front();
    }
}

} // namespace
