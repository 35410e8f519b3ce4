// The window's start and its close:
// settings, language, pickers, geometry, centring and the skin lists.
#include <cmath>
#include <set>
#include <string>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListView>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "files/path_spelling.h"
#include "lang/language.h"
#include "settings/settings.h"
#include "support/qt_printers.h"
#include "ui/skinner.h"
#include "ui/twips.h"
#include "ui/widgets/command_button.h"
#include "ui/widgets/directory_picker.h"
#include "ui/widgets/drive_picker.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"
#include "ui/window_geometry.h"
#include "ui_skinner.h"
#include "ui/preview_skins.h"
#include "support/test_files.h"

using test_support::Entries_Below;
using test_support::Read_File;
using test_support::Scratch_Dir;

namespace {

using namespace preview_skins;

// The height heading's caption in `language`.
QString Height_Caption(lang::Language language)
{
    return language == lang::Language::French ? QStringLiteral("Hauteur :") : QStringLiteral("Height :");
}

struct Stored_Settings {
    bool read = false;
    std::string directory;
    std::string code_langue;
};

Stored_Settings Read_Stored(const QString &program)
{
    Stored_Settings stored;
    const auto read = settings::Read_Settings(settings::Settings_Path(Std(program)));
    stored.read = read.has_value();
    if (read) {
        stored.directory = read->directory;
        stored.code_langue = lang::Code_Of(read->language);
    }
    return stored;
}

// A program directory with its own "Skins" directory holding two skins,
// and a window not started yet.
class Startup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Make_Skin(Default_Skins(), "Classic", 0);
        Make_Skin(Default_Skins(), "Forest", 1);
    }

    QString Program() const { return QString::fromStdString(fixture.Program_Directory()); }
    QString Default_Skins() const { return QString::fromStdString(fixture.Skins_Directory()); }
    QString Settings_File() const { return Program() + "/quarvel.ini"; }
    void Write_Settings_File(const QByteArray &text) { Write_Bytes(Settings_File(), text); }

    void Start()
    {
        window = &fixture.Window();
        fixture.Start();
    }

    // What every start leaves, whatever the settings said.
    void Expect_Working_Geometry()
    {
        EXPECT_EQ(window->Form().Bottom_Preview->y(), ui::window_geometry::Full_Height.bottom_picture_top);
        EXPECT_EQ(window->Form().Preview->height(), ui::window_geometry::Full_Height.preview_height);
        EXPECT_EQ(window->Outer_Geometry().height, ui::window_geometry::Full_Height.window_height);
        EXPECT_EQ(window->Form().About_Panel->x(), ui::Pixels(5550));
        EXPECT_EQ(window->Form().Directory_Panel->x(), ui::Pixels(5550));
        EXPECT_EQ(window->Outer_Geometry().width, 10905);
        EXPECT_TRUE(window->Form().Full_Height_Option->isChecked());
        EXPECT_FALSE(window->Form().Short_Height_Option->isChecked());
        EXPECT_FALSE(window->Session().Linked());
        EXPECT_EQ(window->Form().Version_Label->text(), QString("Version 2019.10.14"));
    }

    void Close_By_Platform()
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // The same request as the title bar's close button.
        EXPECT_TRUE(window->windowHandle()->close());
        EXPECT_FALSE(window->isVisible());
    }

    Skin_Window fixture{{}, Window_Start::Later};
    ui::Skinner *window = &fixture.Window();
};

TEST_F(Startup, FirstRunIsFrenchFullHeightOnTheProgramsSkinsAndStoresTheSettingsAtClose)
{
    Start();

    Expect_Working_Geometry();
    EXPECT_EQ(window->Session().Directory(), Std(Default_Skins()));
    EXPECT_EQ(QString::fromStdString(window->Session().Language_Code()), QString("FR"));
    EXPECT_EQ(window->Form().Height_Heading->text(), Height_Caption(lang::Language::French));
    EXPECT_EQ(window->Form().Drive_Box->Drive(),
              ui::Drive_Picker::Drive_Of(Default_Skins(), test_support::Drives(*window->Form().Drive_Box)));
    EXPECT_EQ(window->Form().Directory_List->Path(), Default_Skins());
    EXPECT_EQ(Items(window->Form().Top_List), QStringList({"Classic", "Forest"}));
    EXPECT_EQ(Items(window->Form().Bottom_List), Items(window->Form().Top_List));
    EXPECT_EQ(Row(window->Form().Top_List), 0);
    EXPECT_EQ(window->Form().Bottom_Name_Label->text(), QString("Classic"));
    EXPECT_EQ(Shown_Colour(window->Form().Top_Preview), Top_Colour(0));
    EXPECT_EQ(Shown_Colour(window->Form().Bottom_Preview), Bottom_Colour(0));
    EXPECT_FALSE(QFile::exists(Settings_File())) << "reading creates nothing";

    Close_By_Platform();
    const Stored_Settings stored = Read_Stored(Program());
    EXPECT_TRUE(stored.read);
    EXPECT_EQ(stored.directory, Std(Default_Skins()));
    EXPECT_EQ(stored.code_langue, "FR");
}

TEST_F(Startup, StoredDirectoryIsListed)
{
    const Scratch_Dir other;
    Make_Skin(Path_Of(other), "Elsewhere", 3);
    Write_Settings_File("[Skins]\nRepertoire=  " + Path_Of(other).toUtf8() + "  \nLangue=EN\n");
    Start();

    // Read as the program spells paths: "/" between directories on every system.
    const std::string read = files::Program_Spelling(other.Path());
    EXPECT_EQ(window->Session().Directory(), read);
    EXPECT_EQ(window->Form().Directory_List->Path(), QString::fromStdString(read));
    EXPECT_EQ(Items(window->Form().Top_List), QStringList({"Elsewhere"}));
    EXPECT_EQ(Shown_Colour(window->Form().Bottom_Preview), Bottom_Colour(3));
}

struct Language_Case {
    const char *name;
    const char *langue_line; // nullptr: no such key
    const char *code;
    lang::Language shown; // the language of the captions
};

void PrintTo(const Language_Case &test, std::ostream *out)
{
    *out << test.name;
}

class StoredLanguage : public Startup, public ::testing::WithParamInterface<Language_Case>
{
};

TEST_P(StoredLanguage, OnlyExactlyENGivesEnglish)
{
    QByteArray text = "[Skins]\nRepertoire=" + Default_Skins().toUtf8() + "\n";
    if (GetParam().langue_line)
        text += QByteArray(GetParam().langue_line) + "\n";
    Write_Settings_File(text);
    Start();

    EXPECT_EQ(QString::fromStdString(window->Session().Language_Code()), QString(GetParam().code));
    EXPECT_EQ(window->Form().Height_Heading->text(), Height_Caption(GetParam().shown));
    Expect_Working_Geometry();
}

INSTANTIATE_TEST_SUITE_P(Values, StoredLanguage,
                         ::testing::Values(Language_Case{"EN", "Langue=EN", "EN", lang::Language::English},
                                           Language_Case{"SpacedEN", "Langue=  EN ", "EN", lang::Language::English},
                                           Language_Case{"LowerEn", "Langue=en", "FR", lang::Language::French},
                                           Language_Case{"FR", "Langue=FR", "FR", lang::Language::French},
                                           Language_Case{"Empty", "Langue=", "FR", lang::Language::French},
                                           Language_Case{"Other", "Langue=DE", "FR", lang::Language::French},
                                           Language_Case{"NoKey", nullptr, "FR", lang::Language::French}),
                         [](const auto &info) { return std::string(info.param.name); });

// Skins directories that the pickers refuse: the start goes on once, with
// the window's geometry and place, and empty lists (never the skins of the
// working directory), while the skins directory keeps the text that was read.
struct Refused_Case {
    const char *name;
    const char *repertoire_line; // nullptr: no such key, which empties the skins directory
    const char *expected;
};

void PrintTo(const Refused_Case &test, std::ostream *out)
{
    *out << test.name;
}

class RefusedDirectory : public Startup, public ::testing::WithParamInterface<Refused_Case>
{
};

TEST_P(RefusedDirectory, StartsOnceWithTheTextAsRead)
{
    const Scratch_Dir here;
    Make_Skin(Path_Of(here), "Here", 4);
    QByteArray text = "[Skins]\nLangue=EN\n";
    if (GetParam().repertoire_line)
        text += QByteArray(GetParam().repertoire_line) + "\n";
    Write_Settings_File(text);

    // In the working directory a relative "Skins" names nothing; the
    // working directory's own skin is never listed in its place.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Path_Of(here)));
    fixture.Restart();
    Start();
    QDir::setCurrent(before);

    EXPECT_EQ(window->Session().Directory(), std::string(GetParam().expected));
    EXPECT_EQ(QString::fromStdString(window->Session().Language_Code()), QString("EN"));
    Expect_Working_Geometry();
    EXPECT_EQ(Items(window->Form().Top_List), QStringList());
    EXPECT_EQ(Items(window->Form().Bottom_List), QStringList());
    EXPECT_EQ(window->Form().Top_Name_Label->text(), QString());
}

INSTANTIATE_TEST_SUITE_P(Values, RefusedDirectory,
                         ::testing::Values(Refused_Case{"NoKey", nullptr, ""},
                                           Refused_Case{"Empty", "Repertoire=", ""},
                                           Refused_Case{"Relative", "Repertoire=Skins", "Skins"},
                                           Refused_Case{"Missing", "Repertoire=/no/such/skins", "/no/such/skins"},
                                           Refused_Case{"File", "Repertoire=/dev/null", "/dev/null"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Startup, ProgramDirectoryGoneGivesTheDefaultsAndStillCloses)
{
    const QString program = Program();
    ASSERT_TRUE(QDir(program).removeRecursively());
    Start();

    EXPECT_EQ(window->Session().Directory(), Std(program + "/Skins"));
    EXPECT_EQ(QString::fromStdString(window->Session().Language_Code()), QString("FR"));
    Expect_Working_Geometry();
    EXPECT_EQ(Count(window->Form().Top_List), Count(window->Form().Bottom_List));

    Close_By_Platform();
    EXPECT_FALSE(QFileInfo::exists(program));
}

// A program whose directory could not be known (the system named none) takes
// no other directory for its own, neither the root nor the working
// directory: it lists nothing, reads no settings and writes none anywhere.
TEST_F(Startup, AProgramDirectoryNotKnownListsNothingAndStoresNothing)
{
    const Scratch_Dir here;
    ASSERT_TRUE(QDir().mkpath(Path_Of(here) + "/Skins"));
    Make_Skin(Path_Of(here) + "/Skins", "Here", 4);
    Write_Bytes(Path_Of(here) + "/quarvel.ini",
                "[Skins]\nRepertoire=" + QFile::encodeName(Path_Of(here)) + "/Skins\n");
    const std::set<std::string> here_before = Entries_Below(here.Path());
    const std::set<std::string> config_before = Entries_Below(fixture.Config_Directory());
    const QString root_settings = QDir::rootPath() + "quarvel.ini";
    const bool root_settings_before = QFileInfo::exists(root_settings);
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Path_Of(here)));

    ui::Skinner unknown("", fixture.Surroundings());
    window = &unknown;
    unknown.Start();
    EXPECT_EQ(unknown.Session().Directory(), "");
    EXPECT_EQ(QString::fromStdString(unknown.Session().Language_Code()), QString("FR"));
    Expect_Working_Geometry();
    EXPECT_EQ(Count(window->Form().Top_List), 0);
    EXPECT_EQ(Count(window->Form().Bottom_List), 0);
    Close_By_Platform();
    QDir::setCurrent(before);

    EXPECT_EQ(Entries_Below(here.Path()), here_before);
    EXPECT_EQ(Read_File(here.Path("quarvel.ini")).value_or("").find("Langue"), std::string::npos);
    EXPECT_EQ(Entries_Below(fixture.Config_Directory()), config_before);
    EXPECT_EQ(QFileInfo::exists(root_settings), root_settings_before);
}

TEST_F(Startup, CloseRewritesBothKeysAndKeepsTheRestOfTheFile)
{
    const Scratch_Dir chosen;
    Write_Settings_File("; kept\n[Other]\nkeep=1\n[Skins]\nExtra=yes\nRepertoire=" + Default_Skins().toUtf8()
                        + "\nLangue=FR\n");
    Start();
    QTest::mouseClick(window->Form().Language_Button, Qt::LeftButton); // to English
    window->Session().Set_Directory(chosen.Path());

    Close_By_Platform();

    const Stored_Settings stored = Read_Stored(Program());
    EXPECT_EQ(stored.directory, files::Program_Spelling(chosen.Path()));
    EXPECT_EQ(stored.code_langue, "EN");
    const std::string text = Read_File(Std(Settings_File())).value_or("");
    EXPECT_NE(text.find("Repertoire=" + files::Native_Spelling(chosen.Path())), std::string::npos) << text;
    for (const char *kept : {"; kept", "[Other]", "keep=1", "Extra=yes"})
        EXPECT_NE(text.find(kept), std::string::npos) << kept;
}

TEST_F(Startup, CloseWritesBothKeysAlsoWhenNothingChanged)
{
    Write_Settings_File("[Skins]\nRepertoire=" + Default_Skins().toUtf8() + "\nLangue=EN\n");
    Start();
    ASSERT_TRUE(QFile::remove(Settings_File()));

    Close_By_Platform();

    const Stored_Settings stored = Read_Stored(Program());
    EXPECT_EQ(stored.directory, Std(Default_Skins()));
    EXPECT_EQ(stored.code_langue, "EN");
}

// The place is worked out in twips from the primary screen's size, with
// no limit to the screen: the offscreen screen (800 x 600 pixels) is lower
// than the window, which therefore gets a negative top.
TEST_F(Startup, CentresTheWindowOnTheScreenWithoutClamping)
{
    Start();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const double screen_width = ui::Twips(screen.width());
    const double screen_height = ui::Twips(screen.height());

    EXPECT_EQ(window->Outer_Geometry().left, std::lround(std::nearbyint(screen_width / 2 - 10905 / 2.0)));
    EXPECT_EQ(window->Outer_Geometry().top, std::lround(std::nearbyint(screen_height / 2 - 10100 / 2.0)));
    if (screen == QSize(800, 600)) {
        EXPECT_EQ(window->Outer_Geometry().left, 548); // 6000 - 5452.5, the half to even
        EXPECT_EQ(window->Outer_Geometry().top, -550);
    }
}

// The window opens with the focus on the first control Tab reaches, the top
// picker's next button; Alt+Y switches the height from there.
TEST_F(Startup, FocusOpensOnTheFirstTabStopAndAltYSwitchesTheHeight)
{
    Start();
    fixture.Show();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(window->Form().Top_Next_Button));

    QTest::keyClick(window->Form().Top_Next_Button, Qt::Key_Y, Qt::AltModifier);

    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Form().Short_Height_Option->isChecked(); }, 2000));
    EXPECT_EQ(window->Outer_Geometry().height, 9000);
}

} // namespace
