// The directory chooser, the About panel and the hint beside the logo,
// driven by real clicks and pointer movements.
#include <filesystem>
#include <string>
#include <vector>

#include <QDir>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/scratch_dir.h"
#include "support/system_root.h"
#include "support/skin_window.h"
#include "ui/widgets/directory_picker.h"
#include "ui/widgets/drive_picker.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"
#include "support/list_views.h"
#include "ui_skinner.h"

using test_support::Scratch_Dir;

namespace {

using namespace test_support;

using namespace test_support;

const Tiny_Skin Alpha{"Alpha", Qt::red, Qt::green, Qt::blue, "", "T\r\nB\r\n"};
const Tiny_Skin Beta{"Beta", Qt::yellow, Qt::cyan, Qt::magenta, "", "T\r\nB\r\n"};

class PanelsTest : public ::testing::Test
{
protected:
    PanelsTest() : fixture({Alpha, Beta}), window(fixture.Window()) {}

    QWidget *Control(const char *name)
    {
        if (std::string(name) == "Skinner")
            return &window;
        auto *control = window.findChild<QWidget *>(QString::fromUtf8(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    void Click(const char *name) { QTest::mouseClick(Control(name), Qt::LeftButton); }

    // Which panel shows: "none", "Directory_Panel" or "About_Panel".
    std::string Open_Panel() const
    {
        const bool chooser = !window.Form().Directory_Panel->isHidden();
        const bool about = !window.Form().About_Panel->isHidden();
        if (chooser && about)
            return "both";
        return chooser ? "Directory_Panel" : about ? "About_Panel" : "none";
    }

    Skin_Window fixture;
    ui::Skinner &window;
};

// ------------------------------------------------------------ panel states

struct Clicks_Case {
    std::vector<const char *> clicks;
    const char *open;
};

void PrintTo(const Clicks_Case &c, std::ostream *out)
{
    for (const char *click : c.clicks)
        *out << click << ' ';
    *out << "-> " << c.open;
}

class PanelStateTest : public PanelsTest, public ::testing::WithParamInterface<Clicks_Case>
{
};

TEST_P(PanelStateTest, ClicksLeadToTheExpectedPanel)
{
    for (const char *name : GetParam().clicks)
        Click(name);
    const std::string open = Open_Panel();
    EXPECT_EQ(open, GetParam().open);
    if (open == "none")
        return;
    // The open panel lies over everything on the right-hand side, the
    // padlock and the frames it covers included.
    QWidget *panel = open == "Directory_Panel" ? window.Form().Directory_Panel : window.Form().About_Panel;
    for (QWidget *covered :
         {static_cast<QWidget *>(window.Form().Link_Button), static_cast<QWidget *>(window.Form().Top_Group),
          static_cast<QWidget *>(window.Form().Save_Group)}) {
        const QRect overlap = panel->geometry() & covered->geometry();
        ASSERT_FALSE(overlap.isEmpty());
        QWidget *hit = window.childAt(overlap.center());
        EXPECT_TRUE(hit == panel || panel->isAncestorOf(hit)) << covered->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, PanelStateTest,
    ::testing::Values(Clicks_Case{{}, "none"}, Clicks_Case{{"Directory_Button"}, "Directory_Panel"},
                      Clicks_Case{{"Directory_Button", "Directory_Button"}, "none"},
                      Clicks_Case{{"About_Button"}, "About_Panel"},
                      Clicks_Case{{"About_Button", "About_Button"}, "none"},
                      Clicks_Case{{"Directory_Button", "About_Button"}, "About_Panel"},
                      Clicks_Case{{"About_Button", "Directory_Button"}, "Directory_Panel"},
                      Clicks_Case{{"Directory_Button", "Directory_Cancel_Button"}, "none"},
                      Clicks_Case{{"Directory_Button", "Directory_Ok_Button"}, "none"},
                      Clicks_Case{{"About_Button", "About_Close_Button"}, "none"},
                      Clicks_Case{{"Directory_Button", "About_Button", "About_Close_Button", "Directory_Button"},
                                  "Directory_Panel"},
                      Clicks_Case{{"About_Button", "Directory_Button", "Directory_Cancel_Button", "About_Button"},
                                  "About_Panel"}));

// ------------------------------------------------------------ the chooser

TEST_F(PanelsTest, OkAdoptsTheOpenDirectoryAndRelistsIt)
{
    const Scratch_Dir other;
    Write_Skin(other.Path(), {"Zeta", Qt::black, Qt::white, Qt::gray, "", ""});
    Click("Directory_Button");
    ASSERT_TRUE(window.Form().Directory_List->Set_Path(QString::fromStdString(other.Path())));
    Click("Directory_Ok_Button");

    EXPECT_EQ(window.Session().Directory(), other.Path());
    ASSERT_EQ(Count(window.Form().Top_List), 1);
    EXPECT_EQ(Item(window.Form().Bottom_List, 0), QStringLiteral("Zeta"));
    EXPECT_EQ(window.Form().Top_Name_Label->text(), QStringLiteral("Zeta"));
    EXPECT_TRUE(window.Form().Directory_Panel->isHidden());
}

// The previous directory's skins do not stay: the lists would name skins
// that the preview and the save look for in vain.
TEST_F(PanelsTest, OkOnADirectoryThatCannotBeListedEmptiesBothLists)
{
    const Scratch_Dir other;
    const std::string gone = other.Path() + "/Gone";
    std::filesystem::create_directory(gone);
    Write_Skin(gone, {"Zeta", Qt::black, Qt::white, Qt::gray, "", ""});
    Click("Directory_Button");
    ASSERT_TRUE(window.Form().Directory_List->Set_Path(QString::fromStdString(gone)));
    std::filesystem::remove_all(gone);
    Click("Directory_Ok_Button");

    EXPECT_EQ(window.Session().Directory(), gone);
    EXPECT_EQ(Count(window.Form().Top_List), 0);
    EXPECT_EQ(Count(window.Form().Bottom_List), 0);
    EXPECT_EQ(window.Form().Top_Name_Label->text(), QString());
    EXPECT_EQ(window.Form().Bottom_Name_Label->text(), QString());
}

TEST_F(PanelsTest, OkOnTheSameDirectoryPutsBothListsBackOnTheirFirstSkin)
{
    const std::string directory = window.Session().Directory();
    QTest::mouseClick(window.Form().Top_List->viewport(), Qt::LeftButton, {},
                      window.Form().Top_List->visualRect(window.Form().Top_List->model()->index(1, 0)).center());
    Select_Row(window.Form().Bottom_List, 1);
    Click("Directory_Button");
    ASSERT_EQ(window.Form().Directory_List->Path().toStdString(), directory);
    Click("Directory_Ok_Button");

    EXPECT_EQ(window.Session().Directory(), directory);
    EXPECT_EQ(Row(window.Form().Top_List), 0);
    EXPECT_EQ(Row(window.Form().Bottom_List), 0);
    EXPECT_EQ(window.Form().Top_Name_Label->text(), QStringLiteral("Alpha"));
}

// The system's root: "/", or on Windows the system drive's, "C:/".
TEST_F(PanelsTest, OkOnTheRootKeepsItsSeparator)
{
    Click("Directory_Button");
    ASSERT_TRUE(window.Form().Directory_List->Set_Path(QDir::rootPath()));
    Click("Directory_Ok_Button");
    EXPECT_EQ(window.Session().Directory(), QDir::rootPath().toStdString());
}

// Cancel and a second logo click leave the directory and the lists alone,
// and the pickers stay where the user left them.
TEST_F(PanelsTest, ClosingWithoutOkChangesNothingButThePickersKeepTheirPlace)
{
    const std::string directory = window.Session().Directory();
    Select_Row(window.Form().Top_List, 1);
    for (const char *close : {"Directory_Cancel_Button", "Directory_Button"}) {
        SCOPED_TRACE(close);
        Click("Directory_Button");
        ASSERT_TRUE(window.Form().Directory_List->Set_Path(QStringLiteral("/")));
        Click(close);
        EXPECT_TRUE(window.Form().Directory_Panel->isHidden());
        EXPECT_EQ(window.Session().Directory(), directory);
        EXPECT_EQ(Row(window.Form().Top_List), 1);
        Click("Directory_Button");
        EXPECT_EQ(window.Form().Directory_List->Path(), QStringLiteral("/"));
        Click("Directory_Cancel_Button");
        window.Form().Directory_List->Set_Path(QString::fromStdString(directory));
    }
}

TEST_F(PanelsTest, DriveChangeOpensThatDrive)
{
    const Scratch_Dir mount;
    window.Form().Drive_Box->addItem(QStringLiteral("test"), QString::fromStdString(mount.Path()));
    window.Form().Drive_Box->setCurrentIndex(window.Form().Drive_Box->count() - 1);
    EXPECT_EQ(window.Form().Directory_List->Path(), QString::fromStdString(mount.Path()));
}

// The first drive is the system's root, shown as the system shows it ("/", or
// "C:" on Windows); choosing it opens the root itself, which the folders show
// in the system's spelling ("C:\").
TEST_F(PanelsTest, TheFirstDriveOpensTheSystemsRoot)
{
    ui::Drive_Picker *drives = window.Form().Drive_Box;
    ASSERT_EQ(drives->itemData(0).toString(), QDir::rootPath());
    EXPECT_EQ(drives->itemText(0), test_support::Root_Caption());
    const Scratch_Dir elsewhere;
    drives->addItem(QStringLiteral("test"), QString::fromStdString(elsewhere.Path()));
    drives->setCurrentIndex(drives->count() - 1);
    drives->setCurrentIndex(0);
    EXPECT_EQ(window.Form().Directory_List->Path(), QDir::rootPath());
    EXPECT_EQ(window.Form().Directory_List->currentItem()->text(), QDir::toNativeSeparators(QDir::rootPath()));
}

// A drive that cannot be opened (here a mount point that is gone) leaves both
// pickers on the previous drive and directory.
TEST_F(PanelsTest, DriveThatCannotBeOpenedPutsThePickersBack)
{
    const QString directory = window.Form().Directory_List->Path();
    const QString drive = window.Form().Drive_Box->Drive();
    QString gone;
    {
        const Scratch_Dir mount;
        gone = QString::fromStdString(mount.Path());
    }
    window.Form().Drive_Box->addItem(QStringLiteral("gone"), gone);
    window.Form().Drive_Box->setCurrentIndex(window.Form().Drive_Box->count() - 1);
    EXPECT_EQ(window.Form().Directory_List->Path(), directory);
    EXPECT_EQ(window.Form().Drive_Box->Drive(), drive);
}

// ------------------------------------------------------------ the hint

enum class Effect { Shows, Hides };

struct Surface_Case {
    const char *surface;
    const char *panel; // the panel to open first, or nullptr
    Effect effect;
};

void PrintTo(const Surface_Case &c, std::ostream *out)
{
    *out << c.surface;
}

class HintTest : public PanelsTest, public ::testing::WithParamInterface<Surface_Case>
{
};

// The hint shows while the pointer is over the logo, and hides once it is
// over anything else, wherever it comes from.
TEST_P(HintTest, ShowsWhileThePointerIsOverTheLogo)
{
    if (GetParam().panel)
        Click(GetParam().panel);
    // Shown while the point is sought, so that the hint itself can be one.
    window.Form().Hint_Label->show();
    QWidget *surface = Control(GetParam().surface);
    const std::optional<QPoint> point = Point_On(&window, surface);
    window.Form().Hint_Label->hide();
    ASSERT_TRUE(point) << "nowhere to point at";
    for (bool via_logo : {true, false}) {
        SCOPED_TRACE(via_logo ? "from the logo" : "from the flag");
        // The pointer first moves, for the window may have opened under it.
        QTest::mouseMove(&window, *Point_On(&window, window.Form().Language_Button));
        if (via_logo)
            QTest::mouseMove(&window, *Point_On(&window, window.Form().Directory_Button));
        QTest::mouseMove(&window, *point);
        EXPECT_EQ(!window.Form().Hint_Label->isHidden(), GetParam().effect == Effect::Shows);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, HintTest,
    ::testing::Values(
        Surface_Case{"Directory_Button", nullptr, Effect::Shows},
        Surface_Case{"Directory_Button", "About_Button", Effect::Shows},
        Surface_Case{"Skinner", nullptr, Effect::Hides}, Surface_Case{"Title_Label", nullptr, Effect::Hides},
        Surface_Case{"Top_Group", nullptr, Effect::Hides}, Surface_Case{"Bottom_Group", nullptr, Effect::Hides},
        Surface_Case{"Height_Group", nullptr, Effect::Hides}, Surface_Case{"Top_Preview", nullptr, Effect::Hides},
        Surface_Case{"Bottom_Preview", nullptr, Effect::Hides}, Surface_Case{"Link_Button", nullptr, Effect::Hides},
        Surface_Case{"Directory_Panel", "Directory_Button", Effect::Hides},
        Surface_Case{"About_Panel", "About_Button", Effect::Hides},
        Surface_Case{"Save_Group", nullptr, Effect::Hides}, Surface_Case{"Name_Field", nullptr, Effect::Hides},
        Surface_Case{"Save_Button", nullptr, Effect::Hides}, Surface_Case{"Name_Heading", nullptr, Effect::Hides},
        Surface_Case{"Language_Button", nullptr, Effect::Hides},
        Surface_Case{"About_Button", nullptr, Effect::Hides}, Surface_Case{"Hint_Label", nullptr, Effect::Hides},
        Surface_Case{"Top_List", nullptr, Effect::Hides}, Surface_Case{"Top_Next_Button", nullptr, Effect::Hides},
        Surface_Case{"Top_Name_Label", nullptr, Effect::Hides},
        Surface_Case{"Bottom_Heading", nullptr, Effect::Hides},
        Surface_Case{"Short_Height_Option", nullptr, Effect::Hides},
        Surface_Case{"Height_Heading", nullptr, Effect::Hides},
        Surface_Case{"Directory_List", "Directory_Button", Effect::Hides},
        Surface_Case{"Drive_Box", "Directory_Button", Effect::Hides},
        Surface_Case{"Directory_Ok_Button", "Directory_Button", Effect::Hides},
        Surface_Case{"Directory_Heading", "Directory_Button", Effect::Hides},
        Surface_Case{"About_Close_Button", "About_Button", Effect::Hides},
        Surface_Case{"About_Korvex_Label", "About_Button", Effect::Hides}));

TEST_F(PanelsTest, LogoClickHidesTheHint)
{
    QTest::mouseMove(&window, *Point_On(&window, window.Form().Directory_Button));
    ASSERT_FALSE(window.Form().Hint_Label->isHidden());
    Click("Directory_Button");
    EXPECT_TRUE(window.Form().Hint_Label->isHidden());
}

TEST_F(PanelsTest, AboutClickLeavesTheHint)
{
    window.Form().Hint_Label->show();
    Click("About_Button");
    EXPECT_FALSE(window.Form().Hint_Label->isHidden());
}

} // namespace
