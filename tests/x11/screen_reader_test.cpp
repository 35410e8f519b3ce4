// The real program as a blind user's screen reader finds it: on a private
// session bus, read through the desktop's accessibility bus (AT-SPI, as Orca
// reads it). The save button is found by its name, pressed through its
// action, and the confirmation box shows; its No button, pressed the same
// way, leaves the skins as they were. The lists' context menu, opened from
// the keyboard, is read entry by entry in either language, and its trash
// entry pressed the same way.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

#include "lang/language.h"
#include "settings/settings.h"
#include "skins/skin_files.h"
#include "support/program_run_posix.h"
#include "support/session_bus_posix.h"
#include "support/window_input_posix.h"
#include "support/xdotool_posix.h"

using test_support::Session_Bus;

namespace {

namespace fs = std::filesystem;

// Debian's own Python, which has the AT-SPI bindings.
const QString Python = QStringLiteral("/usr/bin/python3");

class ScreenReader : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::exists(Python.toStdString())) << "python3 is missing (tools/install-deps.sh installs it)";
        ASSERT_TRUE(bus.Running()) << "no session bus: dbus-daemon is missing (tools/install-deps.sh)";
        const std::string problem = run.Prepare();
        ASSERT_TRUE(problem.empty()) << problem;
    }

    // A command on a control of that role and name (atspi_client.py).
    int Atspi(const QString &command, const QString &role, const QString &name)
    {
        return Atspi_Client({command, role, name});
    }

    // What the screen reader's side does: see atspi_client.py. The exit
    // status, with what it said on failure.
    int Atspi_Client(const QStringList &arguments)
    {
        const QString &command = arguments.front();
        QProcess client;
        client.setProcessEnvironment(environment);
        client.start(Python,
                     QStringList{QStringLiteral(QUARVEL_ATSPI_CLIENT), QString::number(run.Process().processId())}
                         + arguments);
        if (!client.waitForFinished(30000)) {
            client.kill();
            client.waitForFinished(5000);
            ADD_FAILURE() << "the AT-SPI client did not finish: " << command.toStdString();
            return -1;
        }
        const QByteArray said = client.readAllStandardError();
        if (client.exitCode() != 0)
            std::fprintf(stderr, "%s\n", said.constData());
        return client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -1;
    }

    // Declared first, ended last: the program leaves the bus before it goes.
    Session_Bus bus;
    test_support::Program_Run run;
    QProcessEnvironment environment = [this] {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromStdString(bus.Address()));
        // Qt speaks to the accessibility bus without asking whether a
        // screen reader runs (no desktop settings here).
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        // Whatever goes to the trash stays in the test's directory.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), run.Path(QStringLiteral("data")));
        return environment;
    }();
};

TEST_F(ScreenReader, PressesTheSaveButtonFoundByItsNameAndSeesTheConfirmation)
{
    const std::string skins = run.Skins_Directory().toStdString();
    ASSERT_TRUE(run.Start(environment)) << run.Process().errorString().toStdString();

    // Without a settings file the window speaks French.
    ASSERT_EQ(Atspi("press", "push button", "Enregistrer"), 0);
    ASSERT_EQ(Atspi("find", "alert", "Confirmation"), 0);

    EXPECT_EQ(Atspi("press", "push button", "Non|No"), 0);
    EXPECT_EQ(Atspi("gone", "alert", "Confirmation"), 0);
    EXPECT_FALSE(fs::exists(skins::Skin_Path(skins, "Mixed_001", ".msk")));
    EXPECT_EQ(run.Process().state(), QProcess::Running);
}

struct Menu_Case {
    lang::Language language;
    QString entries; // the menu's entries on the first skin, separated by "|"
    QString no;      // the confirmation box's No
};

class Screen_Reader_Menu : public ScreenReader, public ::testing::WithParamInterface<Menu_Case>
{
};

// A click on the top list's first skin gives the list the focus, Shift+F10
// opens the menu; the screen reader reads its entries, the first of them
// active, Return takes it, and No pressed in the box leaves the skin whole.
TEST_P(Screen_Reader_Menu, ReadsTheListsMenuAndTakesItsTrashEntry)
{
    const std::string skins = run.Skins_Directory().toStdString();
    ASSERT_TRUE(settings::Write_Settings(run.Path(QString::fromUtf8(settings::File_Name)).toStdString(),
                                         {skins, GetParam().language}));
    ASSERT_TRUE(run.Start(environment)) << run.Process().errorString().toStdString();
    const unsigned long window = test_support::Wait_For_Window(run.Process().processId(), "Korvex Skins Mixer");
    ASSERT_NE(window, 0u);
    ASSERT_FALSE(run.Wait_For_Window(std::getenv("DISPLAY")).isNull());
    test_support::Click_At(test_support::Window_Origin(window) + test_support::Point_In("Top_List", 0.5, 0.05));

    ASSERT_EQ(Atspi_Client({QStringLiteral("menu"), QStringLiteral("shift+F10"), GetParam().entries}), 0);
    // A menu entry's press action runs it before it answers, and the box it
    // opens would hold the answer back: the user's Return takes it instead.
    ASSERT_TRUE(test_support::Xdotool({QStringLiteral("key"), QStringLiteral("Return")}).succeeded);
    ASSERT_EQ(Atspi("find", "alert", "Confirmation"), 0);
    EXPECT_EQ(Atspi("press", "push button", GetParam().no), 0);
    EXPECT_EQ(Atspi("gone", "alert", "Confirmation"), 0);
    for (const char *suffix : {".ini", ".msk", "1.bmp", "2.bmp", "3.bmp"})
        EXPECT_TRUE(fs::exists(skins::Skin_Path(skins, "Classic", suffix))) << suffix;
    EXPECT_EQ(run.Process().state(), QProcess::Running);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Screen_Reader_Menu,
    ::testing::Values(Menu_Case{lang::Language::English,
                                QStringLiteral("Move to the trash|Rename…|Show in folder|Import skins…|"
                                               "Share “Classic” as archive…"),
                                QStringLiteral("No")},
                      Menu_Case{lang::Language::French,
                                QStringLiteral("Mettre à la corbeille|Renommer…|Afficher dans le dossier|"
                                               "Importer des skins…|Partager « Classic » en archive…"),
                                QStringLiteral("Non")}),
    [](const ::testing::TestParamInfo<Menu_Case> &info) {
        return info.param.language == lang::Language::English ? "English" : "French";
    });

} // namespace
