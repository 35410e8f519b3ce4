// Quarvel.exe under Wine in the places a Windows user has beyond the plain
// ones, in a Windows installation of the suite's own (a new Wine prefix):
// a profile whose name is not ASCII (C:\users\Zoë) where the installed
// program keeps its settings and skins and finds them again, a second drive
// (D:) picked in the directory chooser, listed and saved into, and a folder
// that cannot be written, where a save is refused with the system's reason
// in the window's language and leaves nothing behind. tools/windows.sh runs
// it after the Windows build, naming what to run:
//   QUARVEL_WINDOWS_EXE, QUARVEL_WINDOWS_SKINS  the built Quarvel.exe and its samples
//   QUARVEL_WINDOWS_INSTALLED_EXE               the installer's Quarvel.exe
//   QUARVEL_WINE, QUARVEL_WINESERVER            Wine's loader and server
#include <cstdlib>
#include <memory>
#include <string>

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include "settings/settings.h"
#include "support/close_request_posix.h"
#include "support/file_snapshot.h"
#include "support/form_places.h"
#include "support/program_run_posix.h"
#include "support/sample_skin_files.h"
#include "support/scratch_dir.h"
#include "support/scratch_mount_posix.h"
#include "support/window_input_posix.h"
#include "support/wine_run_posix.h"
#include "support/xdotool_posix.h"
#include "ui/twips.h"
#include "ui/window_geometry.h"

namespace {

using test_support::Command_Result;
using test_support::Scratch_Dir;
using test_support::Wait_Until;
using test_support::Xdotool;

const QString Window_Title = QStringLiteral("Korvex Skins Mixer");
// The Windows user's name, beyond ASCII, as the user's folders carry it.
const QString User_Name = QString::fromUtf8("Zo\xc3\xab");

std::string Display()
{
    const char *display = std::getenv("DISPLAY");
    return display ? display : "";
}

bool Copy_Folder_Files(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo &file : QDir(from).entryInfoList(QDir::Files)) {
        if (!QFile::copy(file.filePath(), to + '/' + file.fileName()))
            return false;
    }
    return true;
}

// A point of a control of the directory chooser, in the window's pixels: the
// chooser stands where start-up puts both panels.
QPoint In_Chooser(const char *control, double across, double down)
{
    const QRect panel = test_support::Form_Place("Directory_Panel");
    const QRect inner = test_support::Form_Place(control);
    return QPoint(ui::Pixels(ui::window_geometry::Panel_Left), panel.top()) + (inner.topLeft() - panel.topLeft())
         + QPoint(int(inner.width() * across), int(inner.height() * down));
}

// The middle of a control placed on the window itself, in the window's pixels.
QPoint Middle_Of(const char *control)
{
    const QRect place = test_support::Form_Place(control);
    return {place.left() + place.width() / 2, place.top() + place.height() / 2};
}

// Each step a moment of its own: Wine hands each event to the program in its
// own time, as a person's hand would leave it.
void Step(const QStringList &arguments)
{
    Xdotool(arguments);
    QTest::qWait(500);
}

// A skin saved from an English window: the name typed, the save button
// clicked, and "y", which only an English confirmation ("Yes") answers to.
std::string Save_From_English_Window(qint64 pid, unsigned long window, const QString &name)
{
    const QPoint origin = test_support::Window_Origin(window);
    test_support::Click_At(origin + test_support::Point_In("Name_Field", 0.8, 0.5));
    Step({"type", "--delay", "20", name});
    test_support::Click_At(origin + test_support::Point_In("Save_Button", 0.5, 0.5));
    const unsigned long question = test_support::Wait_For_Window(pid, QStringLiteral("Confirmation"));
    if (question == 0)
        return "the confirmation box did not show";
    Xdotool({"windowfocus", QString::number(question)});
    Step({"key", "y"});
    if (!Wait_Until([&] { return test_support::Find_Window(pid, QStringLiteral("Confirmation")) == 0; }, 15000))
        return "the confirmation box did not take \"y\" for \"Yes\"";
    return {};
}

// The Windows installation of the suite. Made once: making one takes a while.
// Its folders of the user are C:\users\Zoë's, where the known-folder call
// finds them (the shell folders in the registry); it has a drive D:.
class Windows_Places : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (qEnvironmentVariable("QUARVEL_WINDOWS_EXE").isEmpty()
            || qEnvironmentVariable("QUARVEL_WINDOWS_INSTALLED_EXE").isEmpty()
            || qEnvironmentVariable("QUARVEL_WINE").isEmpty()
            || qEnvironmentVariable("QUARVEL_WINESERVER").isEmpty())
            return;
        // A read-only mount is seen by Wine only when its server runs in the
        // mount namespace the mount is made in: this process enters its own
        // before any Wine process starts.
        mount_failure = test_support::Scratch_Mount::Unavailable_Reason();
        work = std::make_unique<Scratch_Dir>();
        QDir().mkpath(Home());
        wine = std::make_unique<test_support::Wine>(Work("prefix"), Home());
        failure = wine->Start(Work("wine.log"));
        if (failure.isEmpty())
            failure = Set_Up_Places();
    }
    static void TearDownTestSuite()
    {
        if (wine) {
            const QString prefix = wine->Prefix();
            wine.reset();
            // The server saves the registry as it ends: it ends before the
            // prefix goes.
            QProcess server;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("WINEPREFIX", prefix);
            server.setProcessEnvironment(environment);
            server.start(qEnvironmentVariable("QUARVEL_WINESERVER"), {"-w"});
            server.waitForFinished(20000);
        }
        // Wine makes some of the prefix's folders read-only.
        if (work)
            QProcess::execute("chmod", {"-R", "u+w", QString::fromStdString(work->Path())});
        work.reset();
    }

    void SetUp() override
    {
        if (!work)
            GTEST_SKIP() << "runs with the Windows build: tools/windows.sh names the programs and Wine";
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty())
            << "xdotool is missing (tools/install-deps.sh installs it)";
    }

    static QString Work(const QString &name) { return QString::fromStdString(work->Path(name.toStdString())); }
    static QString Home() { return Work("home"); }
    static QString Drive_C() { return wine->Prefix() + "/drive_c"; }
    static QString Zoe_Folder() { return Drive_C() + "/users/" + User_Name; }
    static QString Drive_D() { return Work("drive_d"); }

    // The shell folders named in the registry, the folders themselves, and
    // the drive's link, as Wine keeps its drives.
    static QString Set_Up_Places();

    // The portable program, with its samples, run in the suite's Windows.
    static std::string Prepare(test_support::Program_Run &run)
    {
        return run.Prepare({qEnvironmentVariable("QUARVEL_WINDOWS_EXE"),
                            qEnvironmentVariable("QUARVEL_WINDOWS_SKINS"), qEnvironmentVariable("QUARVEL_WINE")});
    }
    static QProcessEnvironment Wine_Environment()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("WINEPREFIX", wine->Prefix());
        environment.insert("HOME", Home());
        environment.insert("WINEDEBUG", "-all");
        environment.insert("WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d");
        return environment;
    }

    static inline QString failure;
    static inline std::string mount_failure;
    static inline std::unique_ptr<Scratch_Dir> work;
    static inline std::unique_ptr<test_support::Wine> wine;
};

QString Windows_Places::Set_Up_Places()
{
    for (const QString &folder : {Zoe_Folder() + "/AppData/Roaming", Zoe_Folder() + "/Documents", Drive_D()}) {
        if (!QDir().mkpath(folder))
            return "could not make " + folder;
    }
    // A registry file as regedit writes one, in UTF-16 with its mark, so the
    // name reaches the registry whatever the code page.
    const QString user = "C:\\\\users\\\\" + User_Name;
    QString registry = QStringLiteral("\xFEFFWindows Registry Editor Version 5.00\r\n");
    for (const char *key : {"User Shell Folders", "Shell Folders"})
        registry +=
            QStringLiteral("\r\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\") + key
            + "]\r\n\"AppData\"=\"" + user + "\\\\AppData\\\\Roaming\"\r\n\"Personal\"=\"" + user
            + "\\\\Documents\"\r\n";
    QFile file(Work("folders.reg"));
    if (!file.open(QIODevice::WriteOnly))
        return "could not write " + file.fileName();
    file.write(reinterpret_cast<const char *>(registry.utf16()), registry.size() * 2);
    file.close();
    const Command_Result imported = wine->Run({"reg", "import", "folders.reg"},
                                              QString::fromStdString(work->Path()));
    if (!imported.finished || imported.exit_code != 0)
        return "reg import failed: " + imported.output;
    if (!QFile::link(Drive_D(), wine->Prefix() + "/dosdevices/d:"))
        return "could not link drive D:";
    // Wine's mount manager reads its drives as it starts: started anew, it
    // lists D:.
    return wine->Start(Work("wine.log"));
}

// Installed as the setup installs it, for every user, and started twice by
// the user Zoë: the first start copies the samples into her Documents, a
// skin is saved there, and the English chosen is kept in her application
// data; the second start speaks English again and saves into the same skins.
TEST_F(Windows_Places, ProfileBeyondAsciiKeepsTheSettingsAndSkinsThere)
{
    const QString folder = Drive_C() + "/Program Files/Quarvel";
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("QUARVEL_WINDOWS_INSTALLED_EXE"), folder + "/Quarvel.exe"));
    ASSERT_TRUE(Copy_Folder_Files(qEnvironmentVariable("QUARVEL_WINDOWS_SKINS"), folder + "/Skins"));
    const QString skins = Zoe_Folder() + "/Documents/Quarvel/Skins";
    const QString settings_file = Zoe_Folder() + "/AppData/Roaming/Quarvel/quarvel.ini";

    {
        QProcess program;
        ASSERT_TRUE(wine->Start_Program(program, folder + "/Quarvel.exe", folder));
        const unsigned long window = test_support::Wait_For_Window(program, Window_Title, 60000);
        ASSERT_NE(window, 0u) << "the window did not show";
        for (const QString &sample : test_support::Sample_Skin_Files(skins))
            EXPECT_TRUE(QFileInfo::exists(sample)) << sample.toStdString() << " was not copied";
        const std::string saved = test_support::Save_New_Skin(program.processId(), window, "Mixed_Zoe");
        ASSERT_TRUE(saved.empty()) << saved;
        EXPECT_TRUE(Wait_Until([&] { return QFileInfo::exists(skins + "/Mixed_Zoe.msk"); }, 20000))
            << "the new skin is not in Zoë's Documents";
        // The flag switches the window to English.
        test_support::Click_At(test_support::Window_Origin(window) + Middle_Of("Language_Button"));
        QTest::qWait(500);
        ASSERT_TRUE(test_support::Send_Close_Request(Display(), window));
        ASSERT_TRUE(program.waitForFinished(20000)) << "the program did not close";
    }
    const auto stored = settings::Read_Settings(settings_file.toStdString());
    ASSERT_TRUE(stored) << "no settings in Zoë's application data";
    EXPECT_EQ(QString::fromStdString(stored->directory), "C:\\users\\" + User_Name + "\\Documents\\Quarvel\\Skins");
    EXPECT_EQ(stored->language, lang::Language::English);

    QProcess program;
    ASSERT_TRUE(wine->Start_Program(program, folder + "/Quarvel.exe", folder));
    const unsigned long window = test_support::Wait_For_Window(program, Window_Title, 60000);
    ASSERT_NE(window, 0u) << "the window did not show again";
    const std::string saved = Save_From_English_Window(program.processId(), window, "Mixed_Again");
    EXPECT_TRUE(saved.empty()) << saved << ": the language was not read back";
    EXPECT_TRUE(Wait_Until([&] { return QFileInfo::exists(skins + "/Mixed_Again.msk"); }, 20000))
        << "the second start did not save into Zoë's skins";
    ASSERT_TRUE(test_support::Send_Close_Request(Display(), window));
    EXPECT_TRUE(program.waitForFinished(20000)) << "the program did not close";
}

// Drive D: holds skins at its root: picked in the drive box, opened by the
// chooser and taken with OK, its skins list, and a save lands there.
TEST_F(Windows_Places, AnotherDriveIsListedOpenedAndSavedInto)
{
    ASSERT_TRUE(Copy_Folder_Files(qEnvironmentVariable("QUARVEL_WINDOWS_SKINS"), Drive_D()));
    test_support::Program_Run run;
    const std::string problem = Prepare(run);
    ASSERT_TRUE(problem.empty()) << problem;
    ASSERT_TRUE(run.Start(Wine_Environment())) << run.Process().errorString().toStdString();
    const qint64 pid = run.Process().processId();
    const unsigned long window = test_support::Wait_For_Window(pid, Window_Title);
    ASSERT_NE(window, 0u) << "the window did not show";
    ASSERT_TRUE(run.Wait_For_Window(Display()).isValid()) << "the window did not settle";

    // The logo opens the chooser; the drive box's list takes "d" to its
    // drive D:, and OK adopts the drive's root, which the chooser opened.
    const QPoint origin = test_support::Window_Origin(window);
    test_support::Click_At(origin + Middle_Of("Directory_Button"));
    QTest::qWait(1000);
    test_support::Click_At(origin + In_Chooser("Drive_Box", 0.5, 0.5));
    QTest::qWait(1000);
    Step({"key", "d"});
    Step({"key", "Return"});
    QTest::qWait(1000);
    test_support::Click_At(origin + In_Chooser("Directory_Ok_Button", 0.5, 0.5));
    QTest::qWait(2000);

    const std::string saved = test_support::Save_New_Skin(pid, window, "Mixed_On_D");
    ASSERT_TRUE(saved.empty()) << saved;
    EXPECT_TRUE(Wait_Until([&] { return QFileInfo::exists(Drive_D() + "/Mixed_On_D.msk"); }, 20000))
        << "no new skin on drive D:";
    ASSERT_TRUE(test_support::Send_Close_Request(Display(), window));
    ASSERT_TRUE(run.Process().waitForFinished(20000)) << "the program did not close";
    const auto stored = settings::Read_Settings(run.Path("quarvel.ini").toStdString());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->directory, "D:\\");
}

// A skins folder on a read-only file system (permission bits do not stop
// root, whom Wine runs as here): the save is refused, the box names the
// system's reason in French, and the folder is as it was.
TEST_F(Windows_Places, FolderThatCannotBeWrittenRefusesTheSaveInTheWindowsLanguage)
{
    if (!mount_failure.empty())
        GTEST_SKIP() << mount_failure;
    const QString folder = Work("read-only");
    ASSERT_TRUE(QDir().mkpath(folder));
    test_support::Scratch_Mount mount(folder.toStdString(), 8 << 20);
    ASSERT_TRUE(mount.Mounted());
    ASSERT_TRUE(Copy_Folder_Files(qEnvironmentVariable("QUARVEL_WINDOWS_SKINS"), folder));
    ASSERT_TRUE(mount.Make_Read_Only());
    const test_support::Tree_State before = test_support::Snapshot(folder.toStdString());

    test_support::Program_Run run;
    const std::string problem = Prepare(run);
    ASSERT_TRUE(problem.empty()) << problem;
    // Its settings name the folder, as Windows spells it (the Linux root is Z:).
    QFile settings_file(run.Path("quarvel.ini"));
    ASSERT_TRUE(settings_file.open(QIODevice::WriteOnly));
    settings_file.write(
        ("[Skins]\r\nRepertoire=Z:" + QString(folder).replace('/', '\\') + "\r\nLangue=FR\r\n").toUtf8());
    settings_file.close();
    ASSERT_TRUE(run.Start(Wine_Environment())) << run.Process().errorString().toStdString();
    const qint64 pid = run.Process().processId();
    const unsigned long window = test_support::Wait_For_Window(pid, Window_Title);
    ASSERT_NE(window, 0u) << "the window did not show";

    const std::string saved = test_support::Save_New_Skin(pid, window, "Mixed_Nowhere");
    ASSERT_TRUE(saved.empty()) << saved;
    const unsigned long box = test_support::Wait_For_Window(pid, QStringLiteral("Quarvel"));
    ASSERT_NE(box, 0u) << "no message told that the save failed";
    // A Windows message box copies its title and text with Ctrl+C, and Wine
    // hands the clipboard to X.
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    Xdotool({"windowfocus", QString::number(box)});
    Step({"key", "ctrl+c"});
    QString told;
    Wait_Until(
        [&] {
            QCoreApplication::processEvents();
            told = clipboard->text();
            return !told.isEmpty();
        },
        10000);
    EXPECT_TRUE(told.contains(QString::fromUtf8("Le nouveau skin n'a pas pu \xc3\xaatre \xc3\xa9"
                                                "crit en entier")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromUtf8("Permission non accord\xc3\xa9"
                                                "e")))
        << told.toStdString();
    Step({"key", "Return"});
    EXPECT_TRUE(Wait_Until([&] { return test_support::Find_Window(pid, QStringLiteral("Quarvel")) == 0; }, 10000));

    ASSERT_TRUE(test_support::Send_Close_Request(Display(), window));
    ASSERT_TRUE(run.Process().waitForFinished(20000)) << "the program did not close";
    const std::vector<std::string> changes =
        test_support::Changes_Between(before, test_support::Snapshot(folder.toStdString()));
    EXPECT_TRUE(changes.empty()) << changes.front();
}

} // namespace
