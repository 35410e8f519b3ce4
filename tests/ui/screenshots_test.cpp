// What the window shows, pixel for pixel: each state of the table below is
// grabbed and compared with the picture kept in screenshots/<system>/. A
// state whose picture differs fails, and its picture is written beside the
// suite's working directory for a look. QUARVEL_UPDATE_SCREENSHOTS=1 writes
// the pictures into the sources in place of comparing them.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "lang/language.h"
#include "support/skin_window.h"
#include "ui/message_boxes.h"
#include "ui/widgets/command_button.h"
#include "ui/widgets/directory_picker.h"
#include "ui/widgets/drive_picker.h"
#include "ui/widgets/picture_button.h"
#include "ui_skinner.h"

#ifndef QUARVEL_SCREENSHOTS_DIR
#error "QUARVEL_SCREENSHOTS_DIR is set by tests/CMakeLists.txt"
#endif

namespace {

namespace fs = std::filesystem;
using namespace test_support;
using lang::Language;

const Tiny_Skin Alpha{"Alpha", QColor(200, 40, 40), QColor(40, 160, 40), QColor(40, 40, 200), "", "T\r\nB\r\n"};
const Tiny_Skin Beta{"Beta", QColor(230, 200, 60), QColor(60, 200, 230), QColor(200, 60, 200), "", "T\r\nB\r\n"};

// The pictures differ between systems by their fonts' rendering: each
// system keeps its own.
#ifdef _WIN32
constexpr const char *System = "windows";
#else
constexpr const char *System = "linux";
#endif

QString Screenshot_Path(const std::string &state)
{
    return QStringLiteral(QUARVEL_SCREENSHOTS_DIR "/") + QString::fromUtf8(System) + QLatin1Char('/')
         + QString::fromStdString(state) + QStringLiteral(".png");
}

bool Updating()
{
    return qEnvironmentVariableIntValue("QUARVEL_UPDATE_SCREENSHOTS") == 1;
}

// How a state is reached from a window just started and shown: `act` runs on
// the window; a state with `box` set is the n-th message box (from 1) the
// window raises during `act`, else the window itself.
struct State {
    std::string name;
    std::function<void(Skin_Window &)> act;
    int box = 0;
};

struct Case {
    Language language;
    bool short_height;
    State state;
};

std::string Name_Of(const Case &c)
{
    return std::string(c.language == Language::English ? "en" : "fr") + (c.short_height ? "_short_" : "_full_")
         + c.state.name;
}

void PrintTo(const Case &c, std::ostream *out)
{
    *out << Name_Of(c);
}

void Click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

void Save_As(Skin_Window &fixture, const QString &name)
{
    fixture.Window().Form().Name_Field->setText(name);
    Click(fixture.Window().Form().Save_Button);
}

// The directory chooser opened on a folder of fixed names, so that its
// picture does not hang on the temporary skins directory's name.
void Open_Chooser_On_Fixed_Folder(Skin_Window &fixture)
{
    const QString folder = QDir::tempPath() + QStringLiteral("/quarvel-screenshots/Skins");
    QDir().mkpath(folder + QStringLiteral("/Mixed"));
    const auto &controls = fixture.Window().Form();
    controls.Drive_Box->Set_Drive(folder);
    ASSERT_TRUE(controls.Directory_List->Set_Path(folder));
    Click(controls.Directory_Button);
}

const State States[] = {
    {"window", [](Skin_Window &) {}},
    {"directory_panel", Open_Chooser_On_Fixed_Folder},
    {"about_panel", [](Skin_Window &fixture) { Click(fixture.Window().Form().About_Button); }},
    {"hint",
     [](Skin_Window &fixture) {
         ui::Skinner &window = fixture.Window();
         QTest::mouseMove(&window, *Point_On(&window, window.Form().Directory_Button));
     }},
    {"link_closed", [](Skin_Window &fixture) { Click(fixture.Window().Form().Link_Button); }},
    {"second_skins", [](Skin_Window &fixture) { Click(fixture.Window().Form().Top_Next_Button); }},
    {"save_question", [](Skin_Window &fixture) { Save_As(fixture, QStringLiteral("Gamma")); }, 1},
    {"not_a_skin_name", [](Skin_Window &fixture) { Save_As(fixture, QStringLiteral("a/b")); }, 2},
    {"name_taken", [](Skin_Window &fixture) { Save_As(fixture, QStringLiteral("Alpha")); }, 2},
    {"name_blocked",
     [](Skin_Window &fixture) {
         fs::create_directory(fixture.Skins_Directory() + "/Gamma2.bmp");
         Save_As(fixture, QStringLiteral("Gamma"));
     },
     2},
    {"written_in_part",
     [](Skin_Window &fixture) {
         fs::remove_all(fixture.Skins_Directory());
         Save_As(fixture, QStringLiteral("Gamma"));
     },
     2},
};

std::vector<Case> All_Cases()
{
    std::vector<Case> cases;
    for (Language language : {Language::English, Language::French}) {
        for (bool short_height : {false, true}) {
            for (const State &state : States) {
                // Panels and boxes do not move with the height: the full
                // height alone shows them.
                if (short_height && state.name != "window")
                    continue;
                cases.push_back({language, short_height, state});
            }
        }
    }
    return cases;
}

class ScreenshotTest : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        // The text cursor drawn always, never blinking, and the pointer away
        // from any window, so that each grab shows one picture.
        QApplication::setCursorFlashTime(0);
        QCursor::setPos(-1000, -1000);
    }

    // The picture of the state: the window, or the box it raises.
    QImage Grab(Skin_Window &fixture, const State &state)
    {
        std::optional<QImage> box_picture;
        int boxes = 0;
        fixture.Surroundings().show_message = [&](QWidget *window, const ui::message_boxes::Box &box) {
            if (++boxes == state.box) {
                QTimer::singleShot(0, [&] {
                    QWidget *shown = QApplication::activeModalWidget();
                    if (!shown)
                        return;
                    box_picture = shown->grab().toImage();
                    shown->close();
                });
                return ui::message_boxes::Show(window, box);
            }
            return box.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        };
        state.act(fixture);
        if (state.box)
            return box_picture.value_or(QImage());
        return fixture.Window().grab().toImage();
    }
};

TEST_P(ScreenshotTest, LooksAsKept)
{
    const Case &c = GetParam();
    Skin_Window fixture({Alpha, Beta});
    ui::Skinner &window = fixture.Window();
    if (window.Session().Language() != c.language)
        window.Switch_Language();
    if (window.Session().Short_Height() != c.short_height)
        window.Session().Toggle_Height();
    const QImage shot = Grab(fixture, c.state).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(shot.isNull()) << "nothing to grab";

    // The read-me shows the window as this state grabs it on Linux.
    if (Name_Of(c) == "en_full_window" && std::string(System) == "linux") {
        const QString read_me_picture = QStringLiteral(QUARVEL_READ_ME_PICTURE);
        if (Updating())
            EXPECT_TRUE(shot.save(read_me_picture)) << QUARVEL_READ_ME_PICTURE;
        else
            EXPECT_TRUE(QImage(read_me_picture).convertToFormat(QImage::Format_ARGB32) == shot)
                << QUARVEL_READ_ME_PICTURE " is not this state's picture (QUARVEL_UPDATE_SCREENSHOTS=1 makes it)";
    }
    const QString kept_path = Screenshot_Path(Name_Of(c));
    if (Updating()) {
        QDir().mkpath(QFileInfo(kept_path).path());
        ASSERT_TRUE(shot.save(kept_path)) << kept_path.toStdString();
        return;
    }
    const QImage kept = QImage(kept_path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(kept.isNull()) << "no picture kept at " << kept_path.toStdString()
                                << " (QUARVEL_UPDATE_SCREENSHOTS=1 makes it)";
    int differing = 0;
    if (shot.size() == kept.size()) {
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x)
                differing += shot.pixel(x, y) != kept.pixel(x, y);
        }
    }
    if (shot.size() != kept.size() || differing) {
        const QString seen = QDir::current().absoluteFilePath(QString::fromStdString(Name_Of(c)) + ".png");
        shot.save(seen);
        ADD_FAILURE() << Name_Of(c) << ": " << shot.width() << "x" << shot.height() << " against " << kept.width()
                      << "x" << kept.height() << ", " << differing << " pixels differ; the picture seen is "
                      << seen.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(States, ScreenshotTest, ::testing::ValuesIn(All_Cases()),
                         [](const ::testing::TestParamInfo<Case> &info) { return Name_Of(info.param); });

} // namespace
