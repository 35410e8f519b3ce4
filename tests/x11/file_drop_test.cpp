// Files dragged onto the real program from another program, as from a file
// manager: a downloaded pack (a zip holding two skins in a folder beside a
// readme) dragged from a window of the suite's own (drag_source.cpp) with
// the real pointer, through the X server's drag and drop, and dropped on a
// control of the window. The import's summary box shows and Return closes
// it; the two skins are then in the skins directory, the readme is not, and
// the first of them is chosen and shown.
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "archives/archive_fixture.h"
#include "skins/skin_files.h"
#include "support/program_run_posix.h"
#include "support/skin_pictures.h"
#include "support/test_files.h"
#include "support/window_input_posix.h"
#include "support/x_display_posix.h"
#include "support/xdotool_posix.h"

namespace {

using test_support::Tiny_Skin;
using test_support::Wait_Until;
using test_support::Xdotool;

const QString Window_Title = QStringLiteral("Korvex Skins Mixer");
// The program's own boxes carry its name.
const QString Box_Title = QStringLiteral("Quarvel");
const QString Source_Title = QStringLiteral("Drag source");
// The drag source stands at the right of the screen (1280 wide), clear of
// the window.
const QPoint Source_Place(1100, 100);
const QPoint Source_Middle = Source_Place + QPoint(80, 80);

const Tiny_Skin Lagoon{"Lagoon",          QColor(0, 0, 100), QColor(0, 100, 0),
                       QColor(100, 0, 0), "[lagoon]\r\n",    "T1 l\r\n"};
const Tiny_Skin Reef{"Reef", QColor(0, 50, 100), QColor(50, 100, 0), QColor(100, 0, 50), "[reef]\r\n", "B1 r\r\n"};

std::string Zip_Pack(const std::vector<Tiny_Skin> &skins)
{
    using archive_suites::File;
    std::vector<archive_suites::Member> members{archive_suites::Folder("Pack/")};
    for (const Tiny_Skin &skin : skins) {
        members.push_back(File("Pack/" + skin.name + "1.bmp", test_support::Bitmap_Bytes(skin.top)));
        members.push_back(File("Pack/" + skin.name + "2.bmp", test_support::Bitmap_Bytes(skin.bottom)));
        members.push_back(File("Pack/" + skin.name + "3.bmp", test_support::Bitmap_Bytes(skin.third)));
        members.push_back(File("Pack/" + skin.name + ".ini", skin.ini));
        members.push_back(File("Pack/" + skin.name + ".msk", skin.msk));
    }
    members.push_back(File("Pack/readme.txt", "Two skins."));
    return archive_suites::Make_Archive(archive_suites::Format::Zip, members);
}

std::string Display()
{
    const char *display = std::getenv("DISPLAY");
    return display ? display : "";
}

void Move_Pointer(QPoint to)
{
    Xdotool({"mousemove", QString::number(to.x()), QString::number(to.y())});
}

// The drag source's lines, read as they come.
class Drag_Source
{
public:
    ~Drag_Source()
    {
        process_.kill();
        process_.waitForFinished(5000);
    }

    bool Start(const QString &file)
    {
        process_.start(QStringLiteral(QUARVEL_DRAG_SOURCE),
                       {QString::number(Source_Place.x()), QString::number(Source_Place.y()), file});
        return process_.waitForStarted(10000) && test_support::Wait_For_Window(process_, Source_Title) != 0;
    }

    // Waits up to `timeout_ms` for a line that starts with `start`, doing
    // `meanwhile` between reads.
    template <typename Action> bool Wait_For(const QByteArray &start, int timeout_ms, Action meanwhile)
    {
        return Wait_Until(
            [&] {
                process_.waitForReadyRead(20);
                said_ += process_.readAllStandardOutput();
                for (const QByteArray &line : said_.split('\n')) {
                    if (line.startsWith(start))
                        return true;
                }
                meanwhile();
                return false;
            },
            timeout_ms);
    }
    bool Wait_For(const QByteArray &start, int timeout_ms)
    {
        return Wait_For(start, timeout_ms, [] {});
    }

    std::string Said() { return said_.toStdString() + process_.readAllStandardError().toStdString(); }

private:
    QProcess process_;
    QByteArray said_;
};

// Each a control of the window the pack is dropped on: the name field,
// which takes dropped text too, and a list, which takes no drop itself.
class FileDrop : public testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty())
            << "xdotool is missing (tools/install-deps.sh installs it)";
        const std::string problem = run.Prepare();
        ASSERT_TRUE(problem.empty()) << problem;
        ASSERT_TRUE(run.Start());
        window = test_support::Wait_For_Window(run.Process().processId(), Window_Title);
        ASSERT_NE(window, 0u) << "the window did not show: " << run.Process().readAllStandardError().toStdString();
        QTest::qWait(2000); // its start-up done
    }

    void TearDown() override
    {
        if (HasFailure())
            run.Keep_Screen();
    }

    std::string Skins() const { return run.Skins_Directory().toStdString(); }

    QImage Top_Preview() const
    {
        const QPoint origin = test_support::Window_Origin(window);
        const QRect box(origin + test_support::Point_In("Top_Preview", 0, 0),
                        origin + test_support::Point_In("Top_Preview", 1, 1));
        return x_display::Grab_Screen(Display()).copy(box);
    }

    // Presses on the drag source, carries the drag in steps to `target`,
    // and lets go there once the window under it has taken the drag: the
    // pointer nudged a pixel at a time meanwhile, since the drag tells the
    // target where it is only as the pointer moves.
    void Drag_To(Drag_Source &source, QPoint target)
    {
        Move_Pointer(Source_Middle);
        Xdotool({"mousedown", "1"});
        ASSERT_TRUE(source.Wait_For("dragging", 10000)) << "no drag began: " << source.Said();
        constexpr int Steps = 20;
        for (int step = 1; step <= Steps; ++step)
            Move_Pointer(Source_Middle + (target - Source_Middle) * step / Steps);
        int nudge = 0;
        const bool taken = source.Wait_For("action 1", 15000,
                                           [&] { Move_Pointer(target + QPoint(++nudge % 2, 0)); });
        Xdotool({"mouseup", "1"});
        ASSERT_TRUE(taken) << "the window did not take the drag: " << source.Said();
    }

    test_support::Program_Run run;
    unsigned long window = 0;
};

TEST_P(FileDrop, APackDraggedOntoTheWindowIsImportedAndItsFirstSkinShown)
{
    QTemporaryDir downloads;
    const QString zip = downloads.filePath(QStringLiteral("pack.zip"));
    ASSERT_TRUE(test_support::Write_File(zip.toStdString(), Zip_Pack({Lagoon, Reef})));
    const std::set<std::string> listed = test_support::Entries_Below(Skins());
    const QImage shown = Top_Preview();
    ASSERT_FALSE(shown.isNull());

    Drag_Source source;
    ASSERT_TRUE(source.Start(zip)) << "the drag source did not show: " << source.Said();
    const QPoint origin = test_support::Window_Origin(window);
    ASSERT_LT(origin.x() + test_support::Point_In(GetParam(), 1, 0).x(), Source_Place.x())
        << "the window reaches under the drag source";
    Drag_To(source, origin + test_support::Point_In(GetParam(), 0.5, 0.5));
    if (HasFatalFailure())
        return;

    const qint64 pid = run.Process().processId();
    const unsigned long box = test_support::Wait_For_Window(pid, Box_Title);
    ASSERT_NE(box, 0u) << "no summary box showed";
    if (!Wait_Until([&] { return test_support::Has_Focus(box); }, 3000))
        Xdotool({"windowfocus", QString::number(box)});
    Xdotool({"key", "Return"});
    EXPECT_TRUE(Wait_Until([&] { return test_support::Find_Window(pid, Box_Title) == 0; }, 10000))
        << "Return did not close the summary box";
    EXPECT_TRUE(source.Wait_For("ended 1", 10000)) << "the drop was not taken as a copy: " << source.Said();

    // The two skins' files came beside the others, nothing else: no readme,
    // no staging left.
    std::set<std::string> expected = listed;
    for (const Tiny_Skin &skin : {Lagoon, Reef}) {
        for (const char *suffix : skins::Skin_Suffixes)
            expected.insert(skin.name + suffix);
    }
    EXPECT_EQ(test_support::Entries_Below(Skins()), expected);
    EXPECT_EQ(test_support::Read_File(skins::Skin_Path(Skins(), "Reef", ".msk")), Reef.msk);
    EXPECT_TRUE(Wait_Until([&] { return Top_Preview() != shown; }, 10000)) << "the imported skin is not shown";
}

INSTANTIATE_TEST_SUITE_P(Controls, FileDrop, testing::Values("Name_Field", "Bottom_List"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
