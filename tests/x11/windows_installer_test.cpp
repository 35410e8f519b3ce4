// The installer as a Windows user meets it, in a Windows installation of its
// own (a fresh Wine prefix). Installed silently for every user, the program
// is started from its folder on this suite's private X server, where it
// shows the samples copied into the user's Documents, saves a new skin there
// and keeps its settings in the user's application data, writing nothing in
// its own folder; then it is uninstalled silently, as the list of installed
// programs does it, which takes away every file and entry the install added
// and leaves the user's skins and settings. Installed for the user alone, it
// goes to the user's own places, and away again. tools/windows.sh runs it
// after cpack, naming what to run:
//   QUARVEL_WINDOWS_SETUP              Quarvel-<version>-windows-x64-setup.exe
//   QUARVEL_WINE, QUARVEL_WINESERVER   Wine's loader and server
//   QUARVEL_WINDOWS_FRESH_PREFIX       a folder for the new Windows installation
#include <cstdlib>
#include <memory>
#include <set>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include "project/facts.h"
#include "settings/settings.h"
#include "support/close_request_posix.h"
#include "support/file_snapshot.h"
#include "support/qt_printers.h"
#include "support/sample_skin_files.h"
#include "support/scratch_dir.h"
#include "support/window_input_posix.h"
#include "support/wine_run_posix.h"
#include "support/xdotool_posix.h"

namespace {

using test_support::Command_Result;
using test_support::Scratch_Dir;
using test_support::Wait_Until;

const QString Window_Title = QStringLiteral("Korvex Skins Mixer");
const QString New_Skin = QStringLiteral("Mixed_Installed");
const QString Uninstall_Key = QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quarvel");

// Where an install of each mode puts things: for every user (the silent
// default of an administrator) or for the user alone.
struct Install_Mode {
    QString option;   // on the setup's command line
    QString root;     // of the entry in the list of programs
    QString folder;   // the installation folder, as Windows names it
    QString shortcut; // below drive C:, "<user>" standing for the user's folder
};
const Install_Mode For_Everyone = {"/AllUsers", "HKLM", "C:\\Program Files\\Quarvel",
                                   "ProgramData/Microsoft/Windows/Start Menu/Programs/Quarvel.lnk"};
const Install_Mode For_The_User = {"/CurrentUser", "HKCU", "C:\\users\\<user>\\AppData\\Local\\Programs\\Quarvel",
                                   "users/<user>/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Quarvel.lnk"};

QString Environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? QString::fromLocal8Bit(value) : QString();
}

// Every file below `folder`, relative to it, links followed.
std::set<QString> Files_Below(const QString &folder)
{
    std::set<QString> files;
    QDirIterator walk(folder, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files.insert(QDir(folder).relativeFilePath(walk.next()));
    return files;
}

// A new Windows installation for the suite: making one takes a while.
class Windows_Installer : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        setup = Environment("QUARVEL_WINDOWS_SETUP");
        const QString prefix = Environment("QUARVEL_WINDOWS_FRESH_PREFIX");
        if (setup.isEmpty() || prefix.isEmpty())
            return;
        // Wine is started elsewhere: in the user's home.
        setup = QFileInfo(setup).absoluteFilePath();
        work = std::make_unique<Scratch_Dir>();
        if (QDir(prefix).exists()) {
            failure = "the prefix must be new: " + prefix + " exists";
            return;
        }
        // The Linux home that Wine links the user's Documents into.
        QDir().mkpath(Home());
        wine = std::make_unique<test_support::Wine>(prefix, Home());
        if (!wine->Missing().isEmpty()) {
            wine.reset();
            return;
        }
        failure = wine->Start(QString::fromStdString(work->Path("wine.log")));
    }
    static void TearDownTestSuite()
    {
        wine.reset();
        work.reset();
    }

    void SetUp() override
    {
        if (!wine && failure.isEmpty())
            GTEST_SKIP() << "runs with the Windows build's setup: tools/windows.sh names it, Wine and a new prefix";
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    static QString Home() { return QString::fromStdString(work->Path("home")); }
    static QString User_Name() { return QFileInfo(wine->User_Folder()).fileName(); }
    // A path of drive C: as Windows names it, on this side.
    static QString On_Linux(QString windows_path)
    {
        windows_path.replace("<user>", User_Name()).replace('\\', '/');
        return wine->Prefix() + "/drive_c/" + windows_path.mid(3);
    }
    static QString Folder(const Install_Mode &mode) { return On_Linux(mode.folder); }
    static QString Shortcut(const Install_Mode &mode) { return On_Linux("C:\\" + mode.shortcut); }
    static QString User_Skins() { return wine->User_Folder() + "/Documents/Quarvel/Skins"; }
    static QString User_Settings() { return wine->User_Folder() + "/AppData/Roaming/Quarvel/quarvel.ini"; }
    static std::map<QString, QString> Entry(const Install_Mode &mode)
    {
        return wine->Registry_Key(mode.root + Uninstall_Key);
    }

    // Silently, in the mode given or the default one.
    static void Install(const QStringList &options);
    // The folder holds what the read-me lists and the uninstaller, the Start
    // menu its shortcut, and the list of programs its entry.
    static void Expect_Installed(const Install_Mode &mode);
    // Started as its shortcut starts it, in its own folder.
    static void Use_The_Installed_Program(const Install_Mode &mode);
    // As the list of installed programs uninstalls silently: its quiet
    // command. Every file, the shortcut and the entry go.
    static void Uninstall(const Install_Mode &mode);

    static inline QString setup, failure;
    static inline std::unique_ptr<Scratch_Dir> work;
    static inline std::unique_ptr<test_support::Wine> wine;
};

void Windows_Installer::Install(const QStringList &options)
{
    const Command_Result installed = wine->Run(QStringList{setup, "/S"} + options, Home(), 300000);
    ASSERT_TRUE(installed.finished && installed.exit_code == 0) << "the silent install failed:\n"
                                                                << installed.output.toStdString();
}

void Windows_Installer::Expect_Installed(const Install_Mode &mode)
{
    std::set<QString> expected = test_support::Sample_Skin_Files(QStringLiteral("Skins"));
    expected.insert({"Quarvel.exe", "quarvel-mix.exe", "README.txt", "LICENSE.txt", "Uninstall.exe"});
    EXPECT_EQ(Files_Below(Folder(mode)), expected);

    QFile shortcut(Shortcut(mode));
    ASSERT_TRUE(shortcut.open(QIODevice::ReadOnly)) << "no Start menu shortcut";
    const QString folder = QString(mode.folder).replace("<user>", User_Name());
    const QString program = folder + "\\Quarvel.exe";
    const QByteArray link = shortcut.readAll();
    EXPECT_TRUE(link.contains(program.toUtf8())
                || link.contains(QByteArray(reinterpret_cast<const char *>(program.utf16()), program.size() * 2)))
        << "the shortcut does not start the installed program";

    const std::map<QString, QString> entry = Entry(mode);
    const QString uninstaller = '"' + folder + "\\Uninstall.exe\" " + mode.option;
    const std::map<QString, QString> expected_values = {
        {"DisplayName", "Quarvel"},
        {"DisplayVersion", QString::fromUtf8(project::Version)},
        {"Publisher", "Quarvel"},
        {"InstallLocation", folder},
        {"DisplayIcon", '"' + program + "\",0"},
        {"UninstallString", uninstaller},
        {"QuietUninstallString", uninstaller + " /S"},
    };
    for (const auto &[name, value] : expected_values)
        EXPECT_EQ(entry.count(name) ? entry.at(name) : QStringLiteral("(missing)"), value) << name.toStdString();
    EXPECT_TRUE(entry.count("EstimatedSize"));
}

void Windows_Installer::Use_The_Installed_Program(const Install_Mode &mode)
{
    const std::string folder = Folder(mode).toStdString();
    const test_support::Tree_State before = test_support::Snapshot(folder);
    QProcess program;
    ASSERT_TRUE(wine->Start_Program(program, Folder(mode) + "/Quarvel.exe", Folder(mode)));
    const unsigned long window = test_support::Wait_For_Window(program, Window_Title, 60000);
    ASSERT_NE(window, 0u) << "the window did not show";

    // The first start made the user's skins from the samples.
    for (const QString &sample : Files_Below(Folder(mode) + "/Skins")) {
        QFile installed(Folder(mode) + "/Skins/" + sample), copy(User_Skins() + '/' + sample);
        ASSERT_TRUE(installed.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly)) << sample.toStdString();
        EXPECT_EQ(copy.readAll(), installed.readAll()) << sample.toStdString();
    }
    const std::string saved = test_support::Save_New_Skin(program.processId(), window, New_Skin);
    EXPECT_TRUE(saved.empty()) << saved;
    EXPECT_TRUE(Wait_Until([] { return QFileInfo::exists(User_Skins() + '/' + New_Skin + ".msk"); }, 20000))
        << "the new skin was not saved into the user's skins";

    ASSERT_TRUE(test_support::Send_Close_Request(std::getenv("DISPLAY"), window));
    ASSERT_TRUE(program.waitForFinished(20000)) << "the program did not close";
    const auto stored = settings::Read_Settings(User_Settings().toStdString());
    ASSERT_TRUE(stored) << "no settings in the user's application data";
    EXPECT_EQ(stored->directory, "C:\\users\\" + User_Name().toStdString() + "\\Documents\\Quarvel\\Skins");
    const std::vector<std::string> changes = test_support::Changes_Between(before, test_support::Snapshot(folder));
    EXPECT_TRUE(changes.empty()) << "written in the installation folder: " << changes.front();
}

void Windows_Installer::Uninstall(const Install_Mode &mode)
{
    const std::map<QString, QString> entry = Entry(mode);
    ASSERT_TRUE(entry.count("QuietUninstallString"));
    // "C:\...\Uninstall.exe" /AllUsers /S: the quoted program, then its options.
    const QString command = entry.at("QuietUninstallString");
    const qsizetype end = command.indexOf('"', 1);
    ASSERT_TRUE(command.startsWith('"') && end > 0) << command.toStdString();
    const QStringList arguments = QStringList{command.mid(1, end - 1)}
                                + command.mid(end + 1).split(' ', Qt::SkipEmptyParts);
    const Command_Result uninstalled = wine->Run(arguments, Home());
    ASSERT_TRUE(uninstalled.finished && uninstalled.exit_code == 0) << uninstalled.output.toStdString();

    // The uninstaller goes on from a copy of itself after it returns, and
    // removes the folder and the shortcut in its own order: both are waited for.
    Wait_Until([&] { return !QFileInfo::exists(Folder(mode)) && !QFileInfo::exists(Shortcut(mode)); }, 60000);
    EXPECT_FALSE(QFileInfo::exists(Folder(mode))) << "the installation folder is still there";
    EXPECT_FALSE(QFileInfo::exists(Shortcut(mode)));
    EXPECT_TRUE(Entry(mode).empty()) << "the entry in the list of programs is still there";
}

// One user's life with the program, as an administrator installs it.
TEST_F(Windows_Installer, ForEveryoneRunsInTheUsersFoldersAndUninstallsLeavingThem)
{
    ASSERT_NO_FATAL_FAILURE(Install({}));
    ASSERT_NO_FATAL_FAILURE(Expect_Installed(For_Everyone));
    ASSERT_NO_FATAL_FAILURE(Use_The_Installed_Program(For_Everyone));
    ASSERT_NO_FATAL_FAILURE(Uninstall(For_Everyone));
    EXPECT_TRUE(QFileInfo::exists(User_Settings()));
    EXPECT_TRUE(QFileInfo::exists(User_Skins() + '/' + New_Skin + ".msk"));
    EXPECT_TRUE(QFileInfo::exists(User_Skins() + "/Classic1.bmp"));
}

// Installed twice, as an update installs over the earlier version: the
// second install removes the first with its uninstaller, then leaves the
// same files and one entry.
TEST_F(Windows_Installer, ForTheUserAloneInstallsUpdatesAndUninstallsInTheUsersPlaces)
{
    ASSERT_NO_FATAL_FAILURE(Install({For_The_User.option}));
    ASSERT_NO_FATAL_FAILURE(Install({For_The_User.option}));
    ASSERT_NO_FATAL_FAILURE(Expect_Installed(For_The_User));
    EXPECT_TRUE(Entry(For_Everyone).empty()) << "an entry for every user";
    Uninstall(For_The_User);
}

} // namespace
