// The real program in a program directory whose path is not UTF-8 (it holds
// the byte \xff): it finds its skins and its settings there, by the
// directory's own bytes, saves into its skins directory and stores the
// settings file beside itself at close, never at the file system's root.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "settings/settings.h"
#include "skins/skin_files.h"
#include "support/close_request_posix.h"
#include "support/test_files.h"
#include "support/window_input_posix.h"

namespace {

namespace fs = std::filesystem;
using test_support::Read_File;

const QString Window_Title = QStringLiteral("Korvex Skins Mixer");

class UndecodableProgramDirectory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty())
            << "xdotool is missing (tools/install-deps.sh installs it)";
        const std::string program = qEnvironmentVariable("QUARVEL_EXE").toStdString();
        const std::string skins = qEnvironmentVariable("QUARVEL_SKINS").toStdString();
        ASSERT_FALSE(program.empty() || skins.empty()) << "QUARVEL_EXE and QUARVEL_SKINS must be given";
        ASSERT_TRUE(root.isValid());
        fs::create_directory(program_directory);
        fs::copy_file(program, program_directory + "/quarvel");
        fs::copy(skins, Skins_Directory());
        // The program is started through a link with a UTF-8 name, since a
        // QString cannot carry the byte; the system still names the
        // program by its own directory.
        fs::create_directory_symlink(program_directory, Started_From());
    }

    std::string Started_From() const { return root.path().toStdString() + "/run"; }
    std::string Skins_Directory() const { return program_directory + "/Skins"; }
    std::string Skin_File(const std::string &name, const char *suffix) const
    {
        return skins::Skin_Path(Skins_Directory(), name, suffix);
    }

    QTemporaryDir root;
    const std::string program_directory = root.path().toStdString() + "/nu\xff";
    QProcess process;
};

TEST_F(UndecodableProgramDirectory, ListsSavesAndStoresItsSettingsBesideItself)
{
    const bool root_settings_before = fs::exists("/quarvel.ini");
    const std::optional<std::vector<std::string>> catalogue = skins::Scan_Skins(Skins_Directory());
    ASSERT_TRUE(catalogue && !catalogue->empty());
    const std::string first = catalogue->front();

    process.setWorkingDirectory(QString::fromStdString(Started_From()));
    process.start(QString::fromStdString(Started_From() + "/quarvel"), {});
    ASSERT_TRUE(process.waitForStarted(10000));
    const unsigned long window = test_support::Wait_For_Window(process.processId(), Window_Title);
    ASSERT_NE(window, 0u) << "the window did not show";

    // The lists hold the skins of the program's own Skins directory: the
    // first skin on both sides is mixed into a new one there.
    const std::string saved = test_support::Save_New_Skin(process.processId(), window, QStringLiteral("Mixed_FF"));
    ASSERT_TRUE(saved.empty()) << saved;
    EXPECT_TRUE(test_support::Wait_Until([&] { return fs::exists(Skin_File("Mixed_FF", ".msk")); }, 15000))
        << "no new skin was written";

    const char *display = std::getenv("DISPLAY");
    ASSERT_TRUE(test_support::Send_Close_Request(display ? display : "", window));
    ASSERT_TRUE(process.waitForFinished(15000)) << "the program did not close";
    EXPECT_EQ(process.exitCode(), 0);

    EXPECT_EQ(Read_File(Skin_File("Mixed_FF", "1.bmp")), Read_File(Skin_File(first, "1.bmp")));
    const auto stored = settings::Read_Settings(settings::Settings_Path(program_directory));
    ASSERT_TRUE(stored) << "no settings file beside the program";
    EXPECT_EQ(stored->directory, Skins_Directory());
    EXPECT_EQ(fs::exists("/quarvel.ini"), root_settings_before);
}

} // namespace
