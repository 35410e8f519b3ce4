// The real program's watch of its skins directory. A directory whose path
// is not UTF-8 is watched: a skin removed there shows at once. Where the
// system gives no watch (inotify's limits set to 0 in a user namespace of
// its own, first for the instances, then for the watches), the program
// spends next to no processor time idle however many skins the directory
// holds (nothing is polled), says so in one line on the standard error, and
// the lists follow the directory when the window is activated, and only
// then.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

#include "skins/skin_files.h"
#include "support/program_run_posix.h"
#include "support/test_files.h"
#include "support/window_input_posix.h"
#include "support/x_display_posix.h"
#include "support/xdotool_posix.h"

namespace {

using test_support::Wait_Until;
using test_support::Xdotool;

const QString Window_Title = QStringLiteral("Korvex Skins Mixer");
// Enough skins that listing them each second would show in the time spent.
constexpr int Filler_Skins = 20000;
constexpr int Idle_Seconds = 5;

struct Limit_Case {
    const char *title;
    const char *limit;  // under /proc/sys/user
    const char *reason; // as the program tells it
};

void PrintTo(const Limit_Case &c, std::ostream *out)
{
    *out << c.limit;
}

// The processor time the process `pid` has spent, in clock ticks: its user
// and system times, fields 14 and 15 of /proc/PID/stat.
long Ticks_Spent(qint64 pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name in parentheses may hold spaces; the fields after it do not.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long user = 0, system = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14)
            user = std::stol(field);
        if (number == 15)
            system = std::stol(field);
    }
    return user + system;
}

// The top skin, which the window chooses first; its removal shows as the
// next skin's picture in the top preview.
const std::string First_Skin = "Classic";

class ProgramWatch : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty())
            << "xdotool is missing (tools/install-deps.sh installs it)";
    }

    void Prepare(const test_support::Program_Run::Source &source = test_support::Program_Run::Linux_Build())
    {
        const std::string problem = run.Prepare(source);
        ASSERT_TRUE(problem.empty()) << problem;
    }

    // Starts the program and waits for its window and its start-up.
    void Start()
    {
        ASSERT_TRUE(run.Start());
        window = test_support::Wait_For_Window(run.Process().processId(), Window_Title);
        ASSERT_NE(window, 0u) << "the window did not show: " << run.Process().readAllStandardError().toStdString();
        QTest::qWait(2000); // its start-up done, and what it said read
    }

    void Remove_Skin(const std::string &directory, const std::string &name)
    {
        for (const char *suffix : skins::Skin_Suffixes)
            std::remove(skins::Skin_Path(directory, name, suffix).c_str());
    }

    std::string Skins() const { return run.Skins_Directory().toStdString(); }

    // The top preview's pixels on the screen.
    QImage Top_Preview() const
    {
        const QPoint origin = test_support::Window_Origin(window);
        const QRect box(origin + test_support::Point_In("Top_Preview", 0, 0),
                        origin + test_support::Point_In("Top_Preview", 1, 1));
        return x_display::Grab_Screen(Display()).copy(box);
    }
    static std::string Display()
    {
        const char *display = std::getenv("DISPLAY");
        return display ? display : "";
    }

    test_support::Program_Run run;
    unsigned long window = 0;
};

// The settings name the directory by its bytes; the program lists and
// watches it by them.
TEST_F(ProgramWatch, ASkinsDirectoryWhosePathIsNotUtf8IsWatched)
{
    Prepare();
    const std::string odd = run.Path(QString()).toStdString() + "/Sk\xff";
    std::filesystem::copy(Skins(), odd);
    ASSERT_TRUE(test_support::Write_File(run.Path(QStringLiteral("quarvel.ini")).toStdString(),
                                         "[Skins]\r\nRepertoire=" + odd + "\r\nLangue=EN\r\n"));
    Start();
    const QImage shown = Top_Preview();
    ASSERT_FALSE(shown.isNull());

    Remove_Skin(odd, First_Skin);
    EXPECT_TRUE(Wait_Until([&] { return Top_Preview() != shown; }, 10000)) << "the lists did not follow";
    const std::string said = run.Process().readAllStandardError().toStdString();
    EXPECT_EQ(said.find("is not watched"), std::string::npos) << said;
}

class UnwatchedProgram : public ProgramWatch, public testing::WithParamInterface<Limit_Case>
{
protected:
    void SetUp() override
    {
        ProgramWatch::SetUp();
        const QString unshare = QStandardPaths::findExecutable("unshare");
        if (unshare.isEmpty())
            GTEST_SKIP() << "no unshare (util-linux) to make a user namespace";
        QProcess probe;
        probe.start(unshare, {"-U", "-r", "sh", "-c", Set_Limit()});
        if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
            GTEST_SKIP() << "this kernel gives no user namespace whose " << GetParam().limit
                         << " can be set: " << probe.readAllStandardError().trimmed().toStdString();
        // The program run through a script that sets the limit in a new
        // user namespace, then becomes the program: the same process.
        const QString script = scripts.filePath("unwatched.sh");
        ASSERT_TRUE(test_support::Write_File(script.toStdString(), "#!/bin/sh\nexec unshare -U -r sh -c '"
                                                                       + Set_Limit().toStdString()
                                                                       + " && exec \"$0\"' \"$1\"\n"));
        QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
        test_support::Program_Run::Source source = test_support::Program_Run::Linux_Build();
        source.emulator = script;
        Prepare(source);
        for (int i = 0; i < Filler_Skins; ++i) {
            const std::string name = "zz_Filler_" + std::to_string(100000 + i);
            ASSERT_TRUE(test_support::Write_File(skins::Skin_Path(Skins(), name, "2.bmp"), "no picture"));
        }
    }

    QString Set_Limit() const
    {
        return QStringLiteral("echo 0 >/proc/sys/user/%1").arg(QString::fromUtf8(GetParam().limit));
    }

    QTemporaryDir scripts;
};

TEST_P(UnwatchedProgram, SpendsNothingIdleAndFollowsTheDirectoryOnActivation)
{
    Start();
    QProcess &process = run.Process();
    const std::string said = process.readAllStandardError().toStdString();
    EXPECT_NE(said.find("is not watched (" + std::string(GetParam().reason) + ")"), std::string::npos) << said;

    const long before = Ticks_Spent(process.processId());
    QThread::sleep(Idle_Seconds);
    const long spent = Ticks_Spent(process.processId()) - before;
    const double percent = 100.0 * spent / ::sysconf(_SC_CLK_TCK) / Idle_Seconds;
    std::printf("%s at 0, %d skins: %.2f %% of a core idle over %d s\n", GetParam().limit, Filler_Skins + 5, percent,
                Idle_Seconds);
    // Wanted under 1 %; the bound leaves room for a busy machine.
    EXPECT_LT(percent, 2.0);

    // The chosen top skin removed: nothing follows until the window is
    // activated, then the next skin is chosen and its picture shown.
    const QImage shown = Top_Preview();
    ASSERT_FALSE(shown.isNull());
    Remove_Skin(Skins(), First_Skin);
    QThread::sleep(2);
    EXPECT_EQ(Top_Preview(), shown) << "the lists followed without a watch";

    QWidget elsewhere;
    elsewhere.setWindowTitle(QStringLiteral("Elsewhere"));
    elsewhere.resize(100, 100);
    elsewhere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&elsewhere));
    Xdotool({"windowfocus", QString::number(elsewhere.winId())});
    QTest::qWait(500);
    Xdotool({"windowfocus", QString::number(window)});
    EXPECT_TRUE(Wait_Until([&] { return Top_Preview() != shown; }, 10000))
        << "the lists did not follow the activation";
}

const Limit_Case Limit_Cases[] = {
    {"NoInstance", "max_inotify_instances", "Too many open files"},
    {"NoWatch", "max_inotify_watches", "No space left on device"},
};

INSTANTIATE_TEST_SUITE_P(Limits, UnwatchedProgram, testing::ValuesIn(Limit_Cases),
                         [](const auto &info) { return std::string(info.param.title); });

} // namespace
