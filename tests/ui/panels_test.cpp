// The directory chooser, the About panel and the hint beside the logo,
// driven by real clicks and pointer movements.
#include <string>
#include <vector>

#include <QDir>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/scratch_dir.h"
#include "support/skin_window.h"
#include "ui/widgets/directory_picker.h"
#include "ui/widgets/drive_picker.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"
#include "support/window_controls.h"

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

    // Which panel shows: "none", "ChoixDir" or "Fenetre".
    std::string Open_Panel() const
    {
        const bool chooser = !Controls_Of(window).Directory_Panel->isHidden();
        const bool about = !Controls_Of(window).About_Panel->isHidden();
        if (chooser && about)
            return "both";
        return chooser ? "ChoixDir" : about ? "Fenetre" : "none";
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
    QWidget *panel = open == "ChoixDir" ? Controls_Of(window).Directory_Panel : Controls_Of(window).About_Panel;
    for (QWidget *covered : {static_cast<QWidget *>(Controls_Of(window).Link_Button),
                             static_cast<QWidget *>(Controls_Of(window).Top_Group),
                             static_cast<QWidget *>(Controls_Of(window).Save_Group)}) {
        const QRect overlap = panel->geometry() & covered->geometry();
        ASSERT_FALSE(overlap.isEmpty());
        QWidget *hit = window.childAt(overlap.center());
        EXPECT_TRUE(hit == panel || panel->isAncestorOf(hit)) << covered->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, PanelStateTest,
    ::testing::Values(Clicks_Case{{}, "none"}, Clicks_Case{{"Picture1"}, "ChoixDir"},
                      Clicks_Case{{"Picture1", "Picture1"}, "none"},
                      Clicks_Case{{"Picture3"}, "Fenetre"},
                      Clicks_Case{{"Picture3", "Picture3"}, "none"},
                      Clicks_Case{{"Picture1", "Picture3"}, "Fenetre"},
                      Clicks_Case{{"Picture3", "Picture1"}, "ChoixDir"},
                      Clicks_Case{{"Picture1", "Picture6"}, "none"},
                      Clicks_Case{{"Picture1", "Picture4"}, "none"},
                      Clicks_Case{{"Picture3", "Picture5"}, "none"},
                      Clicks_Case{{"Picture1", "Picture3", "Picture5", "Picture1"}, "ChoixDir"},
                      Clicks_Case{{"Picture3", "Picture1", "Picture6", "Picture3"}, "Fenetre"}));

// ------------------------------------------------------------ the chooser

TEST_F(PanelsTest, OkAdoptsTheOpenDirectoryAndRelistsIt)
{
    const Scratch_Dir other;
    Write_Skin(other.Path(), {"Zeta", Qt::black, Qt::white, Qt::gray, "", ""});
    Click("Picture1");
    ASSERT_TRUE(Controls_Of(window).Directory_List->Set_Path(QString::fromStdString(other.Path())));
    Click("Picture4");

    EXPECT_EQ(window.Session().Directory(), other.Path());
    ASSERT_EQ(Count(Controls_Of(window).Top_List), 1);
    EXPECT_EQ(Item(Controls_Of(window).Bottom_List, 0), QStringLiteral("Zeta"));
    EXPECT_EQ(Controls_Of(window).Top_Name_Label->text(), QStringLiteral("Zeta"));
    EXPECT_TRUE(Controls_Of(window).Directory_Panel->isHidden());
}

TEST_F(PanelsTest, OkOnTheSameDirectoryPutsBothListsBackOnTheirFirstSkin)
{
    const std::string directory = window.Session().Directory();
    QTest::mouseClick(Controls_Of(window).Top_List->viewport(), Qt::LeftButton, {},
                      Controls_Of(window).Top_List->visualRect(Controls_Of(window).Top_List->model()->index(1, 0)).center());
    Select_Row(Controls_Of(window).Bottom_List, 1);
    Click("Picture1");
    ASSERT_EQ(Controls_Of(window).Directory_List->Path().toStdString(), directory);
    Click("Picture4");

    EXPECT_EQ(window.Session().Directory(), directory);
    EXPECT_EQ(Row(Controls_Of(window).Top_List), 0);
    EXPECT_EQ(Row(Controls_Of(window).Bottom_List), 0);
    EXPECT_EQ(Controls_Of(window).Top_Name_Label->text(), QStringLiteral("Alpha"));
}

// The system's root: "/", or on Windows the system drive's, "C:/".
TEST_F(PanelsTest, OkOnTheRootKeepsItsSeparator)
{
    Click("Picture1");
    ASSERT_TRUE(Controls_Of(window).Directory_List->Set_Path(QDir::rootPath()));
    Click("Picture4");
    EXPECT_EQ(window.Session().Directory(), QDir::rootPath().toStdString());
}

// Cancel and a second logo click leave the directory and the lists alone,
// and the pickers stay where the user left them.
TEST_F(PanelsTest, ClosingWithoutOkChangesNothingButThePickersKeepTheirPlace)
{
    const std::string directory = window.Session().Directory();
    Select_Row(Controls_Of(window).Top_List, 1);
    for (const char *close : {"Picture6", "Picture1"}) {
        SCOPED_TRACE(close);
        Click("Picture1");
        ASSERT_TRUE(Controls_Of(window).Directory_List->Set_Path(QStringLiteral("/")));
        Click(close);
        EXPECT_TRUE(Controls_Of(window).Directory_Panel->isHidden());
        EXPECT_EQ(window.Session().Directory(), directory);
        EXPECT_EQ(Row(Controls_Of(window).Top_List), 1);
        Click("Picture1");
        EXPECT_EQ(Controls_Of(window).Directory_List->Path(), QStringLiteral("/"));
        Click("Picture6");
        Controls_Of(window).Directory_List->Set_Path(QString::fromStdString(directory));
    }
}

TEST_F(PanelsTest, DriveChangeOpensThatDrive)
{
    const Scratch_Dir mount;
    Controls_Of(window).Drive_Box->addItem(QStringLiteral("test"), QString::fromStdString(mount.Path()));
    Controls_Of(window).Drive_Box->setCurrentIndex(Controls_Of(window).Drive_Box->count() - 1);
    EXPECT_EQ(Controls_Of(window).Directory_List->Path(), QString::fromStdString(mount.Path()));
}

// The first drive is the system's root, shown as the system shows it ("/", or
// "C:" on Windows); choosing it opens the root itself, which the folders show
// in the system's spelling ("C:\").
TEST_F(PanelsTest, TheFirstDriveOpensTheSystemsRoot)
{
    ui::Drive_Picker *drives = Controls_Of(window).Drive_Box;
    ASSERT_EQ(drives->itemData(0).toString(), QDir::rootPath());
#ifdef Q_OS_WIN
    EXPECT_EQ(drives->itemText(0), QDir::rootPath().left(2));
#else
    EXPECT_EQ(drives->itemText(0), QStringLiteral("/"));
#endif
    const Scratch_Dir elsewhere;
    drives->addItem(QStringLiteral("test"), QString::fromStdString(elsewhere.Path()));
    drives->setCurrentIndex(drives->count() - 1);
    drives->setCurrentIndex(0);
    EXPECT_EQ(Controls_Of(window).Directory_List->Path(), QDir::rootPath());
    EXPECT_EQ(Controls_Of(window).Directory_List->currentItem()->text(), QDir::toNativeSeparators(QDir::rootPath()));
}

// A drive that cannot be opened (here a mount point that is gone) leaves both
// pickers on the previous drive and directory.
TEST_F(PanelsTest, DriveThatCannotBeOpenedPutsThePickersBack)
{
    const QString directory = Controls_Of(window).Directory_List->Path();
    const QString drive = Controls_Of(window).Drive_Box->Drive();
    QString gone;
    {
        const Scratch_Dir mount;
        gone = QString::fromStdString(mount.Path());
    }
    Controls_Of(window).Drive_Box->addItem(QStringLiteral("gone"), gone);
    Controls_Of(window).Drive_Box->setCurrentIndex(Controls_Of(window).Drive_Box->count() - 1);
    EXPECT_EQ(Controls_Of(window).Directory_List->Path(), directory);
    EXPECT_EQ(Controls_Of(window).Drive_Box->Drive(), drive);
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
    Controls_Of(window).Hint_Label->show();
    QWidget *surface = Control(GetParam().surface);
    const std::optional<QPoint> point = Point_On(&window, surface);
    Controls_Of(window).Hint_Label->hide();
    ASSERT_TRUE(point) << "nowhere to point at";
    for (bool via_logo : {true, false}) {
        SCOPED_TRACE(via_logo ? "from the logo" : "from the flag");
        // The pointer first moves, for the window may have opened under it.
        QTest::mouseMove(&window, *Point_On(&window, Controls_Of(window).Language_Button));
        if (via_logo)
            QTest::mouseMove(&window, *Point_On(&window, Controls_Of(window).Directory_Button));
        QTest::mouseMove(&window, *point);
        EXPECT_EQ(!Controls_Of(window).Hint_Label->isHidden(), GetParam().effect == Effect::Shows);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, HintTest,
    ::testing::Values(
        Surface_Case{"Picture1", nullptr, Effect::Shows},
        Surface_Case{"Picture1", "Picture3", Effect::Shows},
        Surface_Case{"Skinner", nullptr, Effect::Hides},
        Surface_Case{"Label5", nullptr, Effect::Hides},
        Surface_Case{"Frame1", nullptr, Effect::Hides},
        Surface_Case{"Frame2", nullptr, Effect::Hides},
        Surface_Case{"Frame4", nullptr, Effect::Hides},
        Surface_Case{"Haut", nullptr, Effect::Hides}, Surface_Case{"Bas", nullptr, Effect::Hides},
        Surface_Case{"cadenas", nullptr, Effect::Hides},
        Surface_Case{"ChoixDir", "Picture1", Effect::Hides},
        Surface_Case{"Fenetre", "Picture3", Effect::Hides},
        Surface_Case{"Frame3", nullptr, Effect::Hides},
        Surface_Case{"FicNom", nullptr, Effect::Hides},
        Surface_Case{"Picture2", nullptr, Effect::Hides},
        Surface_Case{"Label7", nullptr, Effect::Hides},
        Surface_Case{"ChxLang", nullptr, Effect::Hides},
        Surface_Case{"Picture3", nullptr, Effect::Hides},
        Surface_Case{"Label11", nullptr, Effect::Hides},
        Surface_Case{"List1", nullptr, Effect::Hides},
        Surface_Case{"Command2", nullptr, Effect::Hides},
        Surface_Case{"Label1", nullptr, Effect::Hides},
        Surface_Case{"Label4", nullptr, Effect::Hides},
        Surface_Case{"Option1(0)", nullptr, Effect::Hides},
        Surface_Case{"Label9", nullptr, Effect::Hides},
        Surface_Case{"Dir1", "Picture1", Effect::Hides},
        Surface_Case{"Drive1", "Picture1", Effect::Hides},
        Surface_Case{"Picture4", "Picture1", Effect::Hides},
        Surface_Case{"Lang(1)", "Picture1", Effect::Hides},
        Surface_Case{"Picture5", "Picture3", Effect::Hides},
        Surface_Case{"Label15", "Picture3", Effect::Hides}));

TEST_F(PanelsTest, LogoClickHidesTheHint)
{
    QTest::mouseMove(&window, *Point_On(&window, Controls_Of(window).Directory_Button));
    ASSERT_FALSE(Controls_Of(window).Hint_Label->isHidden());
    Click("Picture1");
    EXPECT_TRUE(Controls_Of(window).Hint_Label->isHidden());
}

TEST_F(PanelsTest, AboutClickLeavesTheHint)
{
    Controls_Of(window).Hint_Label->show();
    Click("Picture3");
    EXPECT_FALSE(Controls_Of(window).Hint_Label->isHidden());
}

} // namespace
