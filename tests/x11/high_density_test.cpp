// The real program on a screen of twice the density (QT_SCALE_FACTOR=2): the
// window takes twice the pixels each way, and its own pictures, pointer and
// default preview come from their drawings at twice the density, not from
// enlarged ones.
#include <optional>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include "support/program_run_posix.h"
#include "support/x_display_posix.h"
#include "support/xdotool_posix.h"
#include "support/form_places.h"
#include "support/xvfb_posix.h"
#include "ui/picture_density.h"
#include "ui/pictures/pictures.h"
#include "ui/twips.h"
#include "ui/window_geometry.h"

using test_support::Xvfb;

namespace {

constexpr int Scale = 2;

// The top-left corner of a control in the window's logical pixels, as the
// form places it.
QPoint Logical_Place(const char *name)
{
    return test_support::Form_Place(name).topLeft();
}

QImage Embedded(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

struct Comparison {
    int opaque = 0;          // pixels the drawing covers fully
    int shown_as_drawn = 0;  // of those, shown exactly as in the drawing
    int unlike_enlarged = 0; // of those, where the drawing differs from the plain one enlarged
};

// Compares what the screen shows at `corner` with the drawing at twice the
// density of the picture at `path`.
Comparison Compare(const QImage &screen, QPoint corner, const char *path)
{
    const QImage sharp = Embedded(ui::Twice_Density_Path(QString::fromUtf8(path)));
    const QImage plain = Embedded(QString::fromUtf8(path));
    const QImage enlarged = plain.scaled(plain.size() * Scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    Comparison result;
    for (int y = 0; y < sharp.height(); ++y) {
        for (int x = 0; x < sharp.width(); ++x) {
            const QRgb drawn = sharp.pixel(x, y);
            if (qAlpha(drawn) != 255)
                continue;
            ++result.opaque;
            if (screen.pixel(corner + QPoint(x, y)) == drawn)
                ++result.shown_as_drawn;
            if (enlarged.pixel(x, y) != drawn)
                ++result.unlike_enlarged;
        }
    }
    return result;
}

class HighDensity : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Room for the window at twice the size, centred.
        ASSERT_TRUE(server.Running()) << "Xvfb could not be started";
        const std::string problem = run.Prepare();
        ASSERT_TRUE(problem.empty()) << problem;
    }

    void Start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(server.Display()));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(Scale));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), run.Path("config"));
        ASSERT_TRUE(run.Start(environment)) << run.Process().errorString().toStdString();
    }

    void TearDown() override
    {
        run.Stop();
        if (HasFailure())
            run.Keep_Screen();
    }

    // Starts the program and waits until its window shows on this test's own
    // server and has settled.
    QRect Start_Window()
    {
        Start();
        const QRect window = run.Wait_For_Window(server.Display());
        screen = run.Screen();
        return window;
    }

    Xvfb server{2400, 2000};
    test_support::Program_Run run;
    QImage screen;
};

TEST_F(HighDensity, WindowIsTwiceAsLargeAndShowsTheDrawingsAtTwiceTheDensity)
{
    const QRect window = Start_Window();
    ASSERT_TRUE(window.isValid()) << "no window appeared";
    // The inner area of the full-height working size, in logical pixels, as
    // the screenshot at one pixel per pixel sees it.
    const QSize logical(ui::Pixels(10905) - 8, ui::Pixels(10100) - 31);
    EXPECT_EQ(window.size(), logical * Scale);

    // No settings file: the window speaks French, so the save button shows
    // the French face.
    struct Shown {
        const char *control;
        const char *picture;
    };
    for (const Shown shown :
         {Shown{"Save_Button", pictures::Save_Button_Fr}, Shown{"Directory_Button", pictures::Logo},
          Shown{"About_Button", pictures::About_Button}}) {
        const QPoint corner = window.topLeft() + Logical_Place(shown.control) * Scale;
        const Comparison comparison = Compare(screen, corner, shown.picture);
        ASSERT_GT(comparison.opaque, 100) << shown.picture;
        EXPECT_EQ(comparison.shown_as_drawn, comparison.opaque) << shown.control;
        // The drawing is not the plain picture enlarged: many of its pixels
        // are not found there.
        EXPECT_GT(comparison.unlike_enlarged, comparison.opaque / 10) << shown.picture;
    }
}

// With no skin to show, the preview shows the window's default faces, which
// come drawn at twice the density too: the top face over the bottom one,
// placed at the full height the window starts at.
TEST_F(HighDensity, PreviewWithoutSkinsShowsTheDefaultFacesDrawnAtTwiceTheDensity)
{
    for (const QString &name : QDir(run.Skins_Directory()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::remove(run.Skins_Directory() + '/' + name));
    const QRect window = Start_Window();
    ASSERT_TRUE(window.isValid()) << "no window appeared";

    const QPoint preview = window.topLeft() + Logical_Place("Preview") * Scale;
    struct Shown {
        const char *picture;
        int top; // in the preview, in logical pixels
    };
    for (const Shown shown : {Shown{pictures::Top_Face, 0},
                              Shown{pictures::Bottom_Face, ui::window_geometry::Full_Height.bottom_picture_top}}) {
        const QPoint corner = preview + QPoint(0, shown.top) * Scale;
        const Comparison comparison = Compare(screen, corner, shown.picture);
        ASSERT_GT(comparison.opaque, 100000) << shown.picture;
        EXPECT_EQ(comparison.shown_as_drawn, comparison.opaque) << shown.picture;
        EXPECT_GT(comparison.unlike_enlarged, comparison.opaque / 10) << shown.picture;
    }
}

TEST_F(HighDensity, HandPointerIsTheDrawingAtTwiceTheDensity)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty())
        << "xdotool is missing (tools/install-deps.sh installs it)";
    const QRect window = Start_Window();
    ASSERT_TRUE(window.isValid()) << "no window appeared";
    // Over the logo, one of the controls that show the hand.
    const QPoint over_logo = window.topLeft() + (Logical_Place("Directory_Button") + QPoint(30, 30)) * Scale;
    ASSERT_TRUE(test_support::Xdotool({"mousemove", QString::number(over_logo.x()), QString::number(over_logo.y())},
                                      server.Display())
                    .succeeded);

    const QImage hand = Embedded(ui::Twice_Density_Path(QString::fromUtf8(pictures::Hand)));
    std::optional<x_display::Pointer_Picture> pointer;
    QElapsedTimer clock;
    clock.start();
    do {
        QTest::qWait(100);
        pointer = x_display::Pointer(server.Display());
    } while (clock.elapsed() < 10000 && (!pointer || pointer->image.size() != hand.size()));
    ASSERT_TRUE(pointer) << "the pointer's picture could not be read";
    ASSERT_EQ(pointer->image.size(), hand.size());
    EXPECT_EQ(pointer->hotspot, QPoint(pictures::Hand_Hotspot_X, pictures::Hand_Hotspot_Y) * Scale);
    int differing = 0;
    for (int y = 0; y < hand.height(); ++y)
        for (int x = 0; x < hand.width(); ++x)
            if (qAlpha(hand.pixel(x, y)) == 255 && pointer->image.pixel(x, y) != hand.pixel(x, y))
                ++differing;
    EXPECT_EQ(differing, 0);
}

} // namespace
