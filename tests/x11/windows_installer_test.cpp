// The installer as a Windows user meets it, in a Windows installation of its
// own (a fresh Wine prefix): installed silently, the installed program
// started from its Start menu folder on this suite's private X server, where
// it shows the samples copied into the user's Documents, saves a new skin
// there and keeps its settings in the user's application data, writing
// nothing in its own folder; then uninstalled silently, as the list of
// installed programs does it, which takes away every file and entry it
// added and leaves the user's skins and settings. tools/windows.sh runs it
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
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "project/facts.h"
#include "settings/settings.h"
#include "skins/skin_files.h"
#include "support/close_request.h"
#include "support/file_snapshot.h"
#include "support/scratch_dir.h"
#include "support/window_input.h"
#include "support/wine_run.h"
#include "support/xdotool.h"

namespace {

using test_support::Command_Result;
using test_support::Scratch_Dir;
using test_support::Wait_Until;

const QString Window_Title = QStringLiteral("Korvex Skins Mixer");
const QString Uninstall_Key = QStringLiteral("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quarvel");
const QString New_Skin = QStringLiteral("Mixed_Installed");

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

// A new Windows installation, made and installed into once: both take a
// while.
class Windows_Installer : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        setup = Environment("QUARVEL_WINDOWS_SETUP");
        const QString prefix = Environment("QUARVEL_WINDOWS_FRESH_PREFIX");
        if (setup.isEmpty() || prefix.isEmpty())
            return;
        work = std::make_unique<Scratch_Dir>();
        const QString home = QString::fromStdString(work->Path("home"));
        QDir().mkpath(home);
        if (QDir(prefix).exists()) {
            failure = "the prefix must be new: " + prefix + " exists";
            return;
        }
        wine = std::make_unique<test_support::Wine>(prefix, home);
        if (!wine->Missing().isEmpty()) {
            wine.reset();
            return;
        }
        failure = wine->Start(QString::fromStdString(work->Path("wine.log")));
        if (!failure.isEmpty())
            return;
        const Command_Result installed = wine->Run({setup, "/S"}, home, 300000);
        if (!installed.finished || installed.exit_code != 0)
            failure = "the silent install failed:\n" + installed.output;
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

    static QString Drive_C(const QString &path) { return wine->Prefix() + "/drive_c/" + path; }
    static QString Install_Folder() { return Drive_C("Program Files/Quarvel"); }
    static QString Shortcut() { return Drive_C("ProgramData/Microsoft/Windows/Start Menu/Programs/Quarvel.lnk"); }
    static QString User_Skins() { return wine->User_Folder() + "/Documents/Quarvel/Skins"; }
    static QString User_Settings() { return wine->User_Folder() + "/AppData/Roaming/Quarvel/quarvel.ini"; }

    static inline QString setup, failure;
    static inline std::unique_ptr<Scratch_Dir> work;
    static inline std::unique_ptr<test_support::Wine> wine;

    // For every user, as an administrator's silent install goes: the folder
    // in Program Files holds what the read-me lists and the uninstaller, the
    // Start menu its shortcut, and the list of programs its entry.
    static void Expect_Installed();
    // Started as its shortcut starts it, in its own folder.
    static void Use_The_Installed_Program();
    // As the list of installed programs uninstalls silently: its quiet command.
    static void Uninstall_And_Expect_The_Users_Files_Kept();
};

void Windows_Installer::Expect_Installed()
{
    std::set<QString> expected = {"Quarvel.exe", "quarvel-mix.exe", "README.txt", "LICENSE.txt", "Uninstall.exe"};
    for (const char *skin : project::Sample_Skins)
        for (const char *suffix : {"1.bmp", "2.bmp", "3.bmp", ".ini", ".msk"})
            expected.insert("Skins/" + QString::fromUtf8(skin) + suffix);
    EXPECT_EQ(Files_Below(Install_Folder()), expected);

    QFile shortcut(Shortcut());
    ASSERT_TRUE(shortcut.open(QIODevice::ReadOnly)) << "no Start menu shortcut";
    const QByteArray target = "Program Files\\Quarvel\\Quarvel.exe";
    const QByteArray link = shortcut.readAll();
    EXPECT_TRUE(link.contains(target) || link.contains(reinterpret_cast<const char *>(QString(target).utf16()),
                                                       target.size() * 2))
        << "the shortcut does not start the installed program";

    const std::map<QString, QString> entry = wine->Registry_Key(Uninstall_Key);
    const QString folder = QStringLiteral("C:\\Program Files\\Quarvel");
    const std::map<QString, QString> expected_values = {
        {"DisplayName", "Quarvel"},
        {"DisplayVersion", QString::fromUtf8(project::Version)},
        {"Publisher", "Quarvel"},
        {"InstallLocation", folder},
        {"DisplayIcon", '"' + folder + "\\Quarvel.exe\",0"},
        {"UninstallString", '"' + folder + "\\Uninstall.exe\" /AllUsers"},
        {"QuietUninstallString", '"' + folder + "\\Uninstall.exe\" /AllUsers /S"},
    };
    for (const auto &[name, value] : expected_values)
        EXPECT_EQ(entry.count(name) ? entry.at(name) : QStringLiteral("(missing)"), value) << name.toStdString();
    EXPECT_TRUE(entry.count("EstimatedSize"));
}

void Windows_Installer::Use_The_Installed_Program()
{
    const test_support::Tree_State before = test_support::Snapshot(Install_Folder().toStdString());
    QProcess program;
    ASSERT_TRUE(wine->Start_Program(program, Install_Folder() + "/Quarvel.exe", Install_Folder()));
    const unsigned long window = test_support::Wait_For_Window(program, Window_Title, 60000);
    ASSERT_NE(window, 0u) << "the window did not show";

    // The first start made the user's skins from the samples.
    for (const QString &sample : Files_Below(Install_Folder() + "/Skins")) {
        QFile installed(Install_Folder() + "/Skins/" + sample), copy(User_Skins() + '/' + sample);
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
    EXPECT_EQ(stored->directory, "C:\\users\\" + QFileInfo(wine->User_Folder()).fileName().toStdString()
                                     + "\\Documents\\Quarvel\\Skins");
    const std::vector<std::string> changes
        = test_support::Changes_Between(before, test_support::Snapshot(Install_Folder().toStdString()));
    EXPECT_TRUE(changes.empty()) << "written in the installation folder: " << changes.front();
}

void Windows_Installer::Uninstall_And_Expect_The_Users_Files_Kept()
{
    const std::map<QString, QString> entry = wine->Registry_Key(Uninstall_Key);
    ASSERT_TRUE(entry.count("QuietUninstallString"));
    // "C:\...\Uninstall.exe" /AllUsers /S: the quoted program, then its options.
    const QString command = entry.at("QuietUninstallString");
    const qsizetype end = command.indexOf('"', 1);
    ASSERT_TRUE(command.startsWith('"') && end > 0) << command.toStdString();
    const QStringList arguments = QStringList{command.mid(1, end - 1)} + command.mid(end + 1).split(' ', Qt::SkipEmptyParts);
    const Command_Result uninstalled = wine->Run(arguments, QString::fromStdString(work->Path("home")));
    ASSERT_TRUE(uninstalled.finished && uninstalled.exit_code == 0) << uninstalled.output.toStdString();

    // The uninstaller goes on from a copy of itself after it returns.
    EXPECT_TRUE(Wait_Until([] { return !QFileInfo::exists(Install_Folder()); }, 60000))
        << "the installation folder is still there";
    EXPECT_FALSE(QFileInfo::exists(Shortcut()));
    EXPECT_TRUE(wine->Registry_Key(Uninstall_Key).empty()) << "the entry in the list of programs is still there";

    EXPECT_TRUE(QFileInfo::exists(User_Settings()));
    EXPECT_TRUE(QFileInfo::exists(User_Skins() + '/' + New_Skin + ".msk"));
    EXPECT_TRUE(QFileInfo::exists(User_Skins() + "/Classic1.bmp"));
}

// One user's life with the program, in order: the uninstall comes last.
TEST_F(Windows_Installer, InstallsRunsInTheUsersFoldersAndUninstallsLeavingThem)
{
    ASSERT_NO_FATAL_FAILURE(Expect_Installed());
    ASSERT_NO_FATAL_FAILURE(Use_The_Installed_Program());
    Uninstall_And_Expect_The_Users_Files_Kept();
}

} // namespace
