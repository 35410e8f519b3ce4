// Where the window keeps its settings: beside the program while the program
// directory can be written, in the user's configuration directory when it
// cannot (an install owned by root, run by a normal user). The tests run as
// root, so the window is told the answer instead of asking the file system.
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "settings/settings.h"
#include "ui/preview_skins.h"
#include "ui/skinner.h"

namespace {

using preview_skins::Make_Skin;
using preview_skins::Std;
using preview_skins::Write_Bytes;

QByteArray Read_All(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string Stored_Language(const QString &path)
{
    const auto stored = settings::Read_Settings(Std(path));
    return stored ? stored->language : "(no file)";
}

class Settings_Place_Window : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.isValid());
        ASSERT_TRUE(config_home.isValid());
        ASSERT_TRUE(QDir(program.path()).mkdir("Skins"));
        Make_Skin(program.path() + "/Skins", "Classic", 0);
        saved_config_home = qgetenv("XDG_CONFIG_HOME");
        had_config_home = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config_home.path().toLocal8Bit());
    }

    void TearDown() override
    {
        if (had_config_home)
            qputenv("XDG_CONFIG_HOME", saved_config_home);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    QString Beside_Program() const { return program.path() + "/quarvel.ini"; }
    QString In_Config() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/quarvel.ini";
    }

    // Starts a window whose program directory reads as `read_only`.
    Skinner &Start(bool read_only)
    {
        window = std::make_unique<Skinner>(program.path());
        window->Is_Read_Only_Directory = [this, read_only](const std::string &directory) {
            asked.push_back(directory);
            return read_only;
        };
        window->Form_Load();
        return *window;
    }

    void Switch_Language_And_Close()
    {
        window->Change_Langue();
        window->close();
        window.reset();
    }

    QTemporaryDir program;
    QTemporaryDir config_home;
    QByteArray saved_config_home;
    bool had_config_home = false;
    std::unique_ptr<Skinner> window;
    std::vector<std::string> asked;
};

TEST_F(Settings_Place_Window, ReadOnlyProgramDirectoryMovesTheSettingsToTheUsersConfiguration)
{
    ASSERT_TRUE(In_Config().startsWith(config_home.path() + "/"));
    const QByteArray installed = "[Skins]\nLangue=EN\n";
    Write_Bytes(Beside_Program(), installed);

    // First run: the installed file is read; the close writes the user's copy,
    // creating its directory, and leaves the installed file alone.
    EXPECT_EQ(Start(true).Session().Language_Code(), std::string("EN"));
    EXPECT_EQ(asked, std::vector<std::string>{Std(program.path())});
    Switch_Language_And_Close();
    EXPECT_EQ(Stored_Language(In_Config()), "FR");
    EXPECT_EQ(Read_All(Beside_Program()), installed);

    // Next run: the user's copy wins over the installed file.
    EXPECT_EQ(Start(true).Session().Language_Code(), std::string("FR"));
    Switch_Language_And_Close();
    EXPECT_EQ(Stored_Language(In_Config()), "EN");
    EXPECT_EQ(Read_All(Beside_Program()), installed);
}

TEST_F(Settings_Place_Window, WritableProgramDirectoryKeepsTheSettingsBesideTheProgram)
{
    Write_Bytes(Beside_Program(), "[Skins]\nLangue=EN\n");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(In_Config()).path()));
    const QByteArray users = "[Skins]\nLangue=FR\n";
    Write_Bytes(In_Config(), users);

    EXPECT_EQ(Start(false).Session().Language_Code(), std::string("EN"));
    Switch_Language_And_Close();
    EXPECT_EQ(Stored_Language(Beside_Program()), "FR");
    EXPECT_EQ(Read_All(In_Config()), users);
}

} // namespace
