// Where the window keeps its settings: beside the program while the program
// directory can be written, in the user's configuration directory when it
// cannot (an install owned by root, run by a normal user). The tests run as
// root, so the window is told the answer instead of asking the file system.
#include <string>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "settings/settings.h"
#include "ui/preview_skins.h"
#include "support/skin_window.h"
#include "ui/skinner.h"

namespace {

using preview_skins::Make_Skin;
using test_support::Load_Event;
using test_support::Skin_Window;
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
    void SetUp() override { Make_Skin(QString::fromStdString(fixture.skins_directory()), "Classic", 0); }

    QString Program() const { return QString::fromStdString(fixture.program_directory()); }
    QString Config_Home() const { return QString::fromStdString(fixture.config_directory()); }
    QString Beside_Program() const { return Program() + "/quarvel.ini"; }
    QString In_Config() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/quarvel.ini";
    }

    // Loads the window, its program directory reading as `read_only`.
    Skinner &Start(bool read_only)
    {
        fixture.window().Is_Read_Only_Directory = [this, read_only](const std::string &directory) {
            asked.push_back(directory);
            return read_only;
        };
        fixture.Load();
        return fixture.window();
    }

    // The next start is a new window on the same program directory.
    void Switch_Language_And_Close()
    {
        fixture.window().Switch_Language();
        fixture.window().close();
        fixture.Restart();
    }

    Skin_Window fixture{{}, Load_Event::Later};
    std::vector<std::string> asked;
};

TEST_F(Settings_Place_Window, ReadOnlyProgramDirectoryMovesTheSettingsToTheUsersConfiguration)
{
    ASSERT_TRUE(In_Config().startsWith(Config_Home() + "/"));
    const QByteArray installed = "[Skins]\nLangue=EN\n";
    Write_Bytes(Beside_Program(), installed);

    // First run: the installed file is read; the close writes the user's copy,
    // creating its directory, and leaves the installed file alone.
    EXPECT_EQ(Start(true).Session().Language_Code(), std::string("EN"));
    EXPECT_EQ(asked, std::vector<std::string>{Std(Program())});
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
