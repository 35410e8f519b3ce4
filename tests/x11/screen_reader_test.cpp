// The real program as a blind user's screen reader finds it: on a private
// session bus, read through the desktop's accessibility bus (AT-SPI, as Orca
// reads it). The save button is found by its name, pressed through its
// action, and the confirmation box shows; its No button, pressed the same
// way, leaves the skins as they were.
#include <filesystem>
#include <string>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

#include "skins/skin_files.h"
#include "support/program_run_posix.h"
#include "support/session_bus_posix.h"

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

    // What the screen reader's side does: see atspi_client.py. The exit
    // status, with what it said on failure.
    int Atspi(const QString &command, const QString &role, const QString &name)
    {
        QProcess client;
        client.setProcessEnvironment(environment);
        client.start(Python, {QStringLiteral(QUARVEL_ATSPI_CLIENT), QString::number(run.Process().processId()),
                              command, role, name});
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

} // namespace
