// How often the lists are listed again, counted by what the window asks of
// the system: a stream of changes that never pauses is listed about once a
// second, and wholly at its end; changes beside the skins directory list
// nothing; where the system gives no watch the lists follow the window's
// activation alone.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include "folder_watch_fixture.h"
#include "support/call_faults.h"
#include "support/qt_printers.h"
#include "support/skin_writer.h"
#include "support/test_files.h"

namespace {

namespace fs = std::filesystem;
using namespace folder_watch_suites;
using test_support::Call;

// One skin more every tenth of a second for a minute: never quiet for the
// watch's quiet time.
constexpr int Stream_Changes = 600;
constexpr int Stream_Interval_Ms = 100;

// The call that, failing, leaves the skins directory unwatched: asking for
// an inotify instance on Linux; on Windows the opening of the directory
// itself, after the directory above and its read.
#ifdef _WIN32
constexpr int Unwatching_Call = 3;
constexpr int Unwatching_Error = EIO;
#else
constexpr int Unwatching_Call = 1;
constexpr int Unwatching_Error = EMFILE;
#endif

TEST_F(FolderWatch, AStreamOfChangesIsListedAboutOnceASecondAndWhollyAtItsEnd)
{
    Load({"S0"});
    QListView *list = Controls().Top_List;
    QElapsedTimer clock;
    std::vector<qint64> relisted; // ms after the stream began
    QObject::connect(list->model(), &QAbstractItemModel::modelReset, list,
                     [&] { relisted.push_back(clock.elapsed()); });
    int made = 0;
    QTimer stream;
    stream.setTimerType(Qt::PreciseTimer);
    stream.setInterval(Stream_Interval_Ms);
    QObject::connect(&stream, &QTimer::timeout, &stream, [&] {
        const std::string name = "Stream_" + std::to_string(1000 + made);
        const test_support::Skin_Files bottom_only{name,         std::nullopt, std::string("bottom picture"),
                                                   std::nullopt, std::nullopt, std::nullopt};
        ASSERT_TRUE(test_support::Write_Skin_Files(Std(Skins()), bottom_only));
        if (++made == Stream_Changes)
            stream.stop();
    });
    clock.start();
    stream.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return made == Stream_Changes; }, Stream_Changes * Stream_Interval_Ms * 3));
    const qint64 ended = clock.elapsed();
    const int during = static_cast<int>(relisted.size());
    const bool listed = QTest::qWaitFor([&] { return Count(list) == Stream_Changes + 1; }, 1000);
    const qint64 listed_after = clock.elapsed() - ended;

    qint64 longest = 0, previous = 0;
    for (int i = 0; i < during; ++i) {
        longest = std::max(longest, relisted[i] - previous);
        previous = relisted[i];
    }
    longest = std::max(longest, ended - previous);
    std::printf("%d relists in %.1f s of changes (%.2f a second), the longest wait %lld ms; "
                "the whole stream listed %lld ms after its end\n",
                during, ended / 1000.0, during * 1000.0 / ended, static_cast<long long>(longest),
                static_cast<long long>(listed_after));
    EXPECT_GE(during, ended / 1000) << "at least one relist a second";
    EXPECT_LT(longest, 2000) << "no change waits much longer than a second";
    EXPECT_TRUE(listed) << "the lists hold " << Count(list) << " skins a second after the stream";
}

// The program's own folder holds the skins directory: files made, removed
// and renamed there, and a folder beside, list nothing again; a change in
// the skins directory does.
TEST_F(FolderWatch, ChangesBesideTheDirectoryListNothingAgain)
{
    Load({"S0"});
    const std::string program = fixture.Program_Directory();
    test_support::Reset_Calls();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(test_support::Write_File(program + "/x.tmp", "x"));
        QTest::qWait(100);
        fs::rename(program + "/x.tmp", program + "/y.tmp");
        QTest::qWait(100);
        fs::remove(program + "/y.tmp");
        fs::create_directory(program + "/Skins2");
        QTest::qWait(100);
        fs::remove(program + "/Skins2");
    }
    QTest::qWait(Settle_Ms);
    EXPECT_EQ(test_support::Calls_Made(Call::List), 0);

    Make_Skin(Skins(), "S1", 1);
    ASSERT_TRUE(Until([&] { return Count(Controls().Top_List) == 2; }));
    EXPECT_GT(test_support::Calls_Made(Call::List), 0);
    test_support::Reset_Calls();
}

// No watch to be had (no inotify instance left, say): nothing is polled,
// and the lists follow when the window is activated. Were the directory
// watched after all, the new skin would show before the activation.
TEST(FolderWatchUnwatched, TheListsFollowTheWindowsActivationAlone)
{
    test_support::Skin_Window fixture({}, test_support::Window_Start::Later);
    test_support::Fail_Call(Call::Watch, Unwatching_Call, Unwatching_Error);
    // Not shown: showing activates the window, which asks for a watch again.
    fixture.Start();
    const QString skins = QString::fromStdString(fixture.Skins_Directory());
    const Ui::Skinner &controls = fixture.Window().Form();
    ASSERT_EQ(Count(controls.Top_List), 0);

    Make_Skin(skins, "S0", 0);
    QTest::qWait(Settle_Ms);
    EXPECT_EQ(Count(controls.Top_List), 0) << "nothing told of the new skin";

    QEvent activated(QEvent::WindowActivate);
    QApplication::sendEvent(&fixture.Window(), &activated);
    EXPECT_EQ(Items(controls.Top_List), QStringList({"S0"}));
    test_support::Reset_Calls();
}

} // namespace
