// The real program on a screen of twice the density (QT_SCALE_FACTOR=2): the
// window takes twice the pixels each way, and its own pictures and pointer
// come from their drawings at twice the density, not from enlarged ones.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "support/x_display.h"
#include "support/xvfb.h"
#include "ui/layout.h"
#include "ui/picture_density.h"
#include "ui/pictures/pictures.h"
#include "ui/twips.h"

namespace {

namespace fs = std::filesystem;

constexpr int Scale = 2;
const QRgb Lavender = qRgb(192, 192, 255);

// The window's inner area: the bounding box of its lavender background,
// which reaches all four edges of the window.
QRect Lavender_Box(const QImage &screen)
{
    int left = screen.width(), top = screen.height(), right = -1, bottom = -1;
    for (int y = 0; y < screen.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            if (line[x] != Lavender)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The top-left corner of a control in the window's logical pixels, each
// container's place converted on its own as the layout does.
QPoint Logical_Place(const char *name)
{
    QPoint place;
    for (const layout::Control_Spec *control = layout::Find_Control(name); control;
         control = layout::Find_Control(control->container))
        place += QPoint(Pixels(control->left), Pixels(control->top));
    return place;
}

QImage Embedded(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

struct Comparison {
    int opaque = 0;           // pixels the drawing covers fully
    int shown_as_drawn = 0;   // of those, shown exactly as in the drawing
    int unlike_enlarged = 0;  // of those, where the drawing differs from the plain one enlarged
};

// Compares what the screen shows at `corner` with the drawing at twice the
// density of the picture at `path`.
Comparison Compare(const QImage &screen, QPoint corner, const char *path)
{
    const QImage sharp = Embedded(Twice_Density_Path(QString::fromUtf8(path)));
    const QImage plain = Embedded(QString::fromUtf8(path));
    const QImage enlarged = plain.scaled(plain.size() * Scale, Qt::IgnoreAspectRatio,
                                         Qt::FastTransformation);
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
        const char *exe = std::getenv("QUARVEL_EXE");
        const char *skins = std::getenv("QUARVEL_SKINS");
        ASSERT_TRUE(exe && skins) << "QUARVEL_EXE and QUARVEL_SKINS must be set";
        // Room for the window at twice the size, centred.
        ASSERT_TRUE(server.running()) << "Xvfb could not be started";
        ASSERT_TRUE(directory.isValid());
        const QString program = directory.filePath(QStringLiteral("quarvel"));
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(exe), program));
        fs::copy(skins, directory.filePath("Skins").toStdString(), fs::copy_options::recursive);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(server.display()));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(Scale));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), directory.filePath("config"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(directory.path());
        process.start(program, {});
        ASSERT_TRUE(process.waitForStarted(10000)) << process.errorString().toStdString();
    }

    void TearDown() override
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
        if (HasFailure() && !screen.isNull()) {
            directory.setAutoRemove(false);
            const QString path = directory.filePath(QStringLiteral("screen.png"));
            screen.save(path);
            std::fprintf(stderr, "Screen saved as %s\n", qPrintable(path));
        }
    }

    // Waits until the window shows and its place and size have settled.
    QRect Wait_For_Window()
    {
        QRect previous;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000 && process.state() == QProcess::Running) {
            QTest::qWait(200);
            screen = x_display::Grab_Screen(server.display());
            const QRect box = Lavender_Box(screen);
            if (box.width() > 300 && box == previous)
                return box;
            previous = box;
        }
        return {};
    }

    // Runs xdotool on the test's own server; false when it failed.
    bool Xdotool(const QStringList &arguments)
    {
        QProcess xdotool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(server.display()));
        xdotool.setProcessEnvironment(environment);
        xdotool.start(QStringLiteral("xdotool"), arguments);
        if (!xdotool.waitForFinished(5000)) {
            xdotool.kill();
            xdotool.waitForFinished(1000);
            return false;
        }
        return xdotool.exitCode() == 0;
    }

    Xvfb server{2400, 2000};
    QTemporaryDir directory;
    QProcess process;
    QImage screen;
};

TEST_F(HighDensity, WindowIsTwiceAsLargeAndShowsTheDrawingsAtTwiceTheDensity)
{
    const QRect window = Wait_For_Window();
    ASSERT_TRUE(window.isValid()) << "no window appeared";
    // The inner area of the full-height working size, in logical pixels, as
    // the screenshot at one pixel per pixel sees it.
    const QSize logical(Pixels(10905) - 8, Pixels(10100) - 31);
    EXPECT_EQ(window.size(), logical * Scale);

    // No settings file: the window speaks French, so the save button shows
    // the French face.
    struct Shown {
        const char *control;
        const char *picture;
    };
    for (const Shown shown : {Shown{"Picture2", pictures::SaveButtonFr}, Shown{"Picture1", pictures::Logo},
                              Shown{"Picture3", pictures::AboutButton}}) {
        const QPoint corner = window.topLeft() + Logical_Place(shown.control) * Scale;
        const Comparison comparison = Compare(screen, corner, shown.picture);
        ASSERT_GT(comparison.opaque, 100) << shown.picture;
        EXPECT_EQ(comparison.shown_as_drawn, comparison.opaque) << shown.control;
        // The drawing is not the plain picture enlarged: many of its pixels
        // are not found there.
        EXPECT_GT(comparison.unlike_enlarged, comparison.opaque / 10) << shown.picture;
    }
}

TEST_F(HighDensity, HandPointerIsTheDrawingAtTwiceTheDensity)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty())
        << "xdotool is missing (tools/install-deps.sh installs it)";
    const QRect window = Wait_For_Window();
    ASSERT_TRUE(window.isValid()) << "no window appeared";
    // Over the logo, one of the controls that show the hand.
    const QPoint over_logo = window.topLeft() + (Logical_Place("Picture1") + QPoint(30, 30)) * Scale;
    ASSERT_TRUE(Xdotool({"mousemove", QString::number(over_logo.x()), QString::number(over_logo.y())}));

    const QImage hand = Embedded(Twice_Density_Path(QString::fromUtf8(pictures::Hand)));
    std::optional<x_display::Pointer_Picture> pointer;
    QElapsedTimer clock;
    clock.start();
    do {
        QTest::qWait(100);
        pointer = x_display::Pointer(server.display());
    } while (clock.elapsed() < 10000 && (!pointer || pointer->image.size() != hand.size()));
    ASSERT_TRUE(pointer) << "the pointer's picture could not be read";
    ASSERT_EQ(pointer->image.size(), hand.size());
    EXPECT_EQ(pointer->hotspot, QPoint(pictures::HandHotspotX, pictures::HandHotspotY) * Scale);
    int differing = 0;
    for (int y = 0; y < hand.height(); ++y)
        for (int x = 0; x < hand.width(); ++x)
            if (qAlpha(hand.pixel(x, y)) == 255 && pointer->image.pixel(x, y) != hand.pixel(x, y))
                ++differing;
    EXPECT_EQ(differing, 0);
}

} // namespace
