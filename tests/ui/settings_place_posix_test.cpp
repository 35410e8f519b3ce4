// Where the window keeps its settings: beside the program while the program
// directory can be written, in the user's configuration directory when it
// cannot (an install owned by root, run by a normal user). The tests run as
// root, so the window is told the answer instead of asking the file system.
// An installed program keeps its settings and skins in the user's directories
// whatever it may write.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "session/program_places.h"
#include "settings/settings.h"
#include "ui/preview_skins.h"
#include "support/test_files.h"
#include "support/skin_window.h"
#include "ui/skinner.h"

using test_support::Read_File;
using test_support::Scratch_Dir;

namespace {

using preview_skins::Make_Skin;
using preview_skins::Path_Of;
using preview_skins::Std;
using preview_skins::Write_Bytes;
using test_support::Skin_Window;
using test_support::Window_Start;

QByteArray Read_All(const QString &path)
{
    return QByteArray::fromStdString(Read_File(Std(path)).value_or(""));
}

std::string Stored_Language(const QString &path)
{
    const auto stored = settings::Read_Settings(Std(path));
    return stored ? std::string(lang::Code_Of(stored->language)) : "(no file)";
}

class Settings_Place_Window : public ::testing::Test
{
protected:
    void SetUp() override { Make_Skin(QString::fromStdString(fixture.Skins_Directory()), "Classic", 0); }

    QString Program() const { return QString::fromStdString(fixture.Program_Directory()); }
    QString Config_Home() const { return QString::fromStdString(fixture.Config_Directory()); }
    QString Beside_Program() const { return Program() + "/quarvel.ini"; }
    QString In_Config() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/quarvel.ini";
    }

    // Loads the window, its program directory reading as `read_only`.
    ui::Skinner &Start(bool read_only)
    {
        fixture.Surroundings().is_read_only = [this, read_only](const std::string &directory) {
            asked.push_back(directory);
            return read_only;
        };
        fixture.Start();
        return fixture.Window();
    }

    // The next start is a new window on the same program directory.
    void Switch_Language_And_Close()
    {
        fixture.Window().Switch_Language();
        fixture.Window().close();
        fixture.Restart();
    }

    Skin_Window fixture{{}, Window_Start::Later};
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

// A program laid out as installed: <root>/usr/bin with the samples in
// <root>/usr/share/quarvel/Skins, and the user's XDG directories in <root>/home.
class Installed_Window : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(Path("usr/bin")));
        ASSERT_TRUE(QDir().mkpath(Path("usr/share/quarvel/Skins")));
        Make_Skin(Path("usr/share/quarvel/Skins"), "Classic", 0);
        Make_Skin(Path("usr/share/quarvel/Skins"), "Ocean", 1);
        qputenv("XDG_CONFIG_HOME", Path("home/config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", Path("home/data").toLocal8Bit());
    }
    void TearDown() override
    {
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            if (saved.count(name))
                qputenv(name, saved.at(name));
            else
                qunsetenv(name);
        }
    }

    QString Path(const QString &relative) const { return Path_Of(root) + "/" + relative; }
    // The program's own directories in them, named after the application.
    static QString User_Skins()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Skins";
    }
    static QString User_Settings()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/quarvel.ini";
    }
    ui::Skinner &Start()
    {
        window = std::make_unique<ui::Skinner>(Path("usr/bin").toStdString(), ui::Desktop_Surroundings::Instance(),
                                               session::Program_Layout{true, "../share/quarvel/Skins"});
        window->Start();
        return *window;
    }

    Scratch_Dir root;
    std::map<std::string, QByteArray> saved = Environment({"XDG_CONFIG_HOME", "XDG_DATA_HOME"});
    std::unique_ptr<ui::Skinner> window;

private:
    static std::map<std::string, QByteArray> Environment(const std::vector<const char *> &names)
    {
        std::map<std::string, QByteArray> values;
        for (const char *name : names)
            if (qEnvironmentVariableIsSet(name))
                values[name] = qgetenv(name);
        return values;
    }
};

TEST_F(Installed_Window, FirstStartListsTheSamplesCopiedIntoTheUsersSkins)
{
    ASSERT_TRUE(User_Skins().startsWith(Path("home/data/")));
    const ui::Skinner &started = Start();
    EXPECT_EQ(started.Session().Directory(), Std(User_Skins()));
    EXPECT_EQ(started.Session().Catalogue(), (std::vector<std::string>{"Classic", "Ocean"}));
    window->close();
    const auto stored = settings::Read_Settings(Std(User_Settings()));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->directory, Std(User_Skins()));
    EXPECT_FALSE(QFileInfo::exists(Path("usr/bin/quarvel.ini")));
    EXPECT_FALSE(QFileInfo::exists(Path("usr/bin/Skins")));
}

TEST_F(Installed_Window, AStoredDirectoryWinsAndNothingIsPrepared)
{
    ASSERT_TRUE(QDir().mkpath(Path("mine")));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(User_Settings()).path()));
    Write_Bytes(User_Settings(), "[Skins]\nRepertoire=" + Path("mine").toUtf8() + "\n");
    EXPECT_EQ(Start().Session().Directory(), Std(Path("mine")));
    EXPECT_FALSE(QFileInfo::exists(User_Skins()));
}

} // namespace
