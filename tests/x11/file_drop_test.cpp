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

#include <QImage>
#include <QRect>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "archives/archive_fixture.h"
#include "skins/skin_files.h"
#include "support/drag_source_posix.h"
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
// The drag source stands at the right of the screen (1280 wide), clear of
// the window.
const QPoint Source_Place(1100, 100);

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

    test_support::Drag_Source_Run source(QStringLiteral(QUARVEL_DRAG_SOURCE), Source_Place);
    ASSERT_TRUE(source.Start(zip)) << "the drag source did not show: " << source.Said();
    const QPoint origin = test_support::Window_Origin(window);
    ASSERT_LT(origin.x() + test_support::Point_In(GetParam(), 1, 0).x(), Source_Place.x())
        << "the window reaches under the drag source";
    const std::string problem = test_support::Drag_To(source, origin + test_support::Point_In(GetParam(), 0.5, 0.5));
    ASSERT_TRUE(problem.empty()) << problem;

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
