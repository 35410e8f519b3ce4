// The Windows build's real Quarvel.exe under Wine on displays Windows
// scales: Wine's LogPixels 120, 144 and 192 are 125, 150 and 200 %. At each,
// the window's inner area is the 100 % one times the factor; the window's own
// pictures and the preview's default faces are their drawings made for dense
// screens, not the plain ones enlarged; no caption is cut off at its box's
// edges, and those of the labels that size themselves to their captions are
// as large as at 100 %, times the factor; and the hint and both panels stand
// where the form puts them, times the factor. Each test walks through the
// window at 100 % first, then at its density, in one Wine prefix made afresh
// (Wine reads the density as its server starts), on an X screen of its own
// large enough for the window at 200 % (1438 x 1284). tools/windows.sh runs
// it after the Windows build:
//   QUARVEL_WINDOWS_EXE, QUARVEL_WINDOWS_SKINS  the built Quarvel.exe and its samples
//   QUARVEL_WINE, QUARVEL_WINESERVER            Wine's loader and server
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/form_places.h"
#include "support/close_request_posix.h"
#include "support/program_run_posix.h"
#include "support/window_input_posix.h"
#include "support/wine_run_posix.h"
#include "support/x_display_posix.h"
#include "support/xdotool_posix.h"
#include "support/xvfb_posix.h"
#include "ui/picture_density.h"
#include "ui/pictures/pictures.h"
#include "ui/twips.h"
#include "ui/window_geometry.h"

namespace {

// A control of the window, by its object name.
using Control_Name = const char *;
using test_support::Xdotool;
using test_support::Xvfb;

const QString Window_Title = QStringLiteral("Korvex Skins Mixer");
// The window's inner area at 100 %: the full-height working size.
const QSize Inner_At_100(ui::Pixels(ui::window_geometry::Working_Width) - 8,
                         ui::Pixels(ui::window_geometry::Full_Height.window_height) - 31);

QString Environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? QString::fromLocal8Bit(value) : QString();
}

// Where start-up puts a control in its container, in logical pixels: both
// panels at the panels' place, the bottom preview below the top one at the
// full height.
QPoint Start_Place(const QWidget &control)
{
    const QString name = control.objectName();
    if (name == QLatin1String("Directory_Panel") || name == QLatin1String("About_Panel"))
        return {ui::Pixels(ui::window_geometry::Panel_Left), control.y()};
    if (name == QLatin1String("Bottom_Preview"))
        return {control.x(), ui::window_geometry::Full_Height.bottom_picture_top};
    return control.pos();
}

// A control's box in the window's logical pixels, as the form places it and
// start-up moves it.
QRect Logical_Rect(Control_Name id)
{
    const QWidget *control = test_support::Form_Control(id);
    QPoint place;
    for (const QWidget *inside = control; !inside->isWindow(); inside = inside->parentWidget())
        place += Start_Place(*inside);
    return {place, control->size()};
}

// Whether the form gives the label of `id` the size of its caption, or its
// caption in the middle of its box.
bool Sizes_To_Caption(Control_Name id)
{
    return test_support::Form_Control(id)->property("sizesToCaption").toBool();
}

bool Centred(Control_Name id)
{
    const auto *label = qobject_cast<const QLabel *>(test_support::Form_Control(id));
    return label && (label->alignment() & Qt::AlignHCenter);
}

// A logical box on the screen of a window whose inner area starts at `origin`.
QRect On_Screen(const QRect &logical, double factor, QPoint origin)
{
    const auto scaled = [factor](int pixels) { return int(std::lround(pixels * factor)); };
    return QRect(QPoint(scaled(logical.left()), scaled(logical.top())),
                 QPoint(scaled(logical.right() + 1) - 1, scaled(logical.bottom() + 1) - 1))
        .translated(origin);
}

// The bounding box of the pixels where two grabs differ, outside `ignored`.
QRect Changed_Box(const QImage &before, const QImage &after, const QRect &ignored)
{
    QRect box;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y) && !ignored.contains(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The bounding box of the pixels of exactly the colour `ink` inside `area`
// (text is drawn without smoothing under Wine: its pixels are its colour).
QRect Ink_Box(const QImage &screen, const QRect &area, QRgb ink)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((screen.pixel(x, y) & 0xFFFFFFu) == (ink & 0xFFFFFFu))
                box |= QRect(x, y, 1, 1);
    return box;
}

// A channel differing by more than this (of 255) makes a pixel unlike.
constexpr int Unlike_Level = 32;

// How far a region of the screen is from a picture of its size, over the
// picture's opaque pixels: the mean difference of a colour channel, and the
// pixels where a channel differs by more than Unlike_Level.
struct Likeness {
    double mean = 1e9;
    int unlike = 0;
    int compared = 0;
};

// The likeness at the best (by the mean) of the places one pixel around
// `corner`: the scaled places may round either way.
Likeness Compare(const QImage &screen, QPoint corner, const QImage &picture)
{
    Likeness best;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            double sum = 0;
            Likeness here;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QRgb shown = screen.pixel(corner + QPoint(x + dx, y + dy)), drawn = picture.pixel(x, y);
                    if (qAlpha(drawn) != 255)
                        continue;
                    const int channels[] = {std::abs(qRed(shown) - qRed(drawn)),
                                            std::abs(qGreen(shown) - qGreen(drawn)),
                                            std::abs(qBlue(shown) - qBlue(drawn))};
                    sum += channels[0] + channels[1] + channels[2];
                    if (*std::max_element(std::begin(channels), std::end(channels)) > Unlike_Level)
                        ++here.unlike;
                    ++here.compared;
                }
            if (here.compared == 0)
                continue;
            here.mean = sum / (3.0 * here.compared);
            if (here.mean < best.mean)
                best = here;
        }
    return best;
}

// A picture as drawn, one pixel to one pixel (the reader would take "@2x" in
// a name for a density).
QImage Embedded(const QString &path)
{
    QImage picture = QImage(path).convertToFormat(QImage::Format_ARGB32);
    picture.setDevicePixelRatio(1);
    return picture;
}

// A picture drawn at `scale` times its size, as the window's painter draws
// it: smoothly, or pixel by pixel, from `offset` (below a pixel each way, where
// a scaled place falls between pixels).
QImage Drawn_Scaled(const QImage &picture, double scale, bool smooth, QPointF offset)
{
    QImage drawn(picture.size() * scale + QSize(1, 1), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.translate(offset);
    painter.scale(scale, scale);
    painter.drawImage(0, 0, picture);
    return drawn;
}

// A caption and the colour of its text, and how far inside its box the text
// must stay: the box's border.
struct Caption {
    Control_Name control;
    QRgb ink;
    int border = 0; // logical pixels
};
const QRgb Black = qRgb(0, 0, 0), White = qRgb(255, 255, 255), Red = qRgb(255, 0, 0);
// The hint's own background, which nothing else of the window shows, inside
// its sunken border, one pixel wide; the name labels' border and the buttons'
// are two.
const QRgb Pale_Yellow = qRgb(255, 255, 128);
constexpr int Hint_Border = 1;
constexpr int Sunken_Border = 2;
constexpr int Button_Border = 2;

const std::vector<Caption> Window_Captions = {
    {"Title_Label", Black},
    {"Height_Heading", Black},
    {"Short_Height_Option", Black},
    {"Full_Height_Option", Black},
    {"Height_Key_Label", Black},
    {"Top_Heading", Black},
    {"Top_Name_Label", Black, Sunken_Border},
    {"Top_Prior_Button", Black, Button_Border},
    {"Top_Next_Button", Black, Button_Border},
    {"Bottom_Heading", Black},
    {"Bottom_Name_Label", Black, Sunken_Border},
    {"Bottom_Prior_Button", Black, Button_Border},
    {"Bottom_Next_Button", Black, Button_Border},
    {"Name_Heading", Black},
};
const std::vector<Caption> Hint_Captions = {{"Hint_Label", Black, Hint_Border}};
const std::vector<Caption> Directory_Captions = {{"Directory_Heading", White}};
const std::vector<Caption> About_Captions = {
    {"About_Heading", White},       {"About_Mixer_Line", Red}, {"About_Korvex_Label", Red},
    {"About_Emulator_Line", White}, {"Version_Label", White},  {"About_Credit_Label", White},
};

// Where the text of a label that sizes itself to its caption is looked
// for: its row's box, widened to the right by half its width (its caption
// may be longer than the row's width) within its container.
QRect Sized_Caption_Area(Control_Name id)
{
    const QRect box = Logical_Rect(id);
    const QRect container =
        Logical_Rect(test_support::Form_Control(id)->parentWidget()->objectName().toUtf8().constData());
    return box.adjusted(0, 0, box.width() / 2, 0) & container;
}

// The screens of one walk through the window: as it starts with no skins
// beside it, so that the preview shows the window's own faces; with the hint
// over the logo; with the directory chooser; with the skins listed, in
// French and in English; and with the About panel.
struct Walk {
    QRect inner;
    QImage start, hint, chooser, french, english, about;
};

class WindowsScaledDisplay : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        if (Environment("QUARVEL_WINDOWS_EXE").isEmpty() || Environment("QUARVEL_WINESERVER").isEmpty())
            GTEST_SKIP() << "runs with the Windows build: tools/windows.sh names the program and Wine";
        ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty())
            << "xdotool is missing (tools/install-deps.sh installs it)";
        ASSERT_TRUE(server.Running()) << "Xvfb could not be started";
        ASSERT_TRUE(place.isValid());
    }

    void TearDown() override
    {
        End_Program();
        // The prefix's server saves the registry as it ends: it ends before
        // the prefix goes.
        for (const char *option : {"-k", "-w"}) {
            QProcess server;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("WINEPREFIX", Prefix());
            server.setProcessEnvironment(environment);
            server.start(Environment("QUARVEL_WINESERVER"), {option});
            server.waitForFinished(20000);
        }
        // Wine makes some of the prefix's folders read-only.
        QProcess::execute("chmod", {"-R", "u+w", place.path()});
    }

    // The display of the prefix at this density, the prefix made the first
    // time.
    void Set_Density(int dots_per_inch)
    {
        test_support::Wine wine(Prefix(), Home());
        const QString problem = wine.Start(place.filePath("wine.log"));
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        const test_support::Command_Result set = wine.Run({"reg", "add", "HKCU\\Control Panel\\Desktop", "/v",
                                                           "LogPixels", "/t", "REG_DWORD", "/d",
                                                           QString::number(dots_per_inch), "/f"},
                                                          place.path());
        ASSERT_TRUE(set.finished && set.exit_code == 0) << set.output.toStdString();
    } // its server stops: the next one reads the density

    // The program started on this test's screen, with no skins beside it.
    void Start_Without_Skins(test_support::Program_Run &program)
    {
        const std::string problem = program.Prepare(
            {Environment("QUARVEL_WINDOWS_EXE"), Environment("QUARVEL_WINDOWS_SKINS"), Environment("QUARVEL_WINE")});
        ASSERT_TRUE(problem.empty()) << problem;
        for (const QString &name : QDir(program.Skins_Directory()).entryList(QDir::Files))
            ASSERT_TRUE(QFile::remove(program.Skins_Directory() + '/' + name));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("WINEPREFIX", Prefix());
        environment.insert("HOME", Home());
        environment.insert("DISPLAY", QString::fromStdString(server.Display()));
        // The pointer away from the window, where it hovers over nothing.
        Xdotool({"mousemove", "0", "0"}, server.Display());
        running = &program;
        ASSERT_TRUE(program.Start(environment)) << program.Process().errorString().toStdString();
        ASSERT_TRUE(test_support::Wait_Until([&] { return (window = Find_Window()) != 0; }, 60000))
            << "the window did not show";
        inner = program.Wait_For_Window(server.Display());
        ASSERT_TRUE(inner.isValid()) << "the window's background did not settle";
    }

    // Closes the window of the program running, if any, as its user would.
    void End_Program()
    {
        if (!running)
            return;
        if (window)
            test_support::Send_Close_Request(server.Display(), window);
        running->Process().waitForFinished(20000);
        running->Stop();
        if (HasFailure())
            running->Keep_Screen();
        running = nullptr;
        window = 0;
    }

    // Starts `program` and walks through the window at the current factor.
    void Walk_Through(test_support::Program_Run &program, Walk &walk)
    {
        ASSERT_NO_FATAL_FAILURE(Start_Without_Skins(program));
        walk.inner = inner;
        walk.start = Settled_Screen();
        const QPoint logo = Middle_Of("Directory_Button");
        Xdotool({"mousemove", QString::number(logo.x()), QString::number(logo.y())}, server.Display());
        walk.hint = Settled_Screen();
        // The directory chooser; its OK lists the skins now beside the program.
        Xdotool({"click", "1"}, server.Display());
        walk.chooser = Settled_Screen();
        for (const QFileInfo &sample : QDir(Environment("QUARVEL_WINDOWS_SKINS")).entryInfoList(QDir::Files))
            ASSERT_TRUE(QFile::copy(sample.filePath(), program.Skins_Directory() + '/' + sample.fileName()));
        Click("Directory_Ok_Button");
        QTest::qWait(2000);
        walk.french = Settled_Screen();
        Click("Language_Button");
        walk.english = Settled_Screen();
        Click("About_Button");
        walk.about = Settled_Screen();
    }

    unsigned long Find_Window()
    {
        const QString found = Xdotool({"search", "--all", "--onlyvisible", "--pid",
                                       QString::number(running->Process().processId()), "--name",
                                       "^" + Window_Title + "$"},
                                      server.Display())
                                  .output;
        return found.split('\n').first().toULong();
    }

    // The screen once two grabs a moment apart agree (the name field's caret
    // blinks, and is left out).
    QImage Settled_Screen()
    {
        QImage previous = x_display::Grab_Screen(server.Display());
        for (int attempt = 0; attempt < 20; ++attempt) {
            QTest::qWait(700);
            QImage current = x_display::Grab_Screen(server.Display());
            if (Changed_Box(previous, current, Caret_Area()).isNull())
                return current;
            previous = std::move(current);
        }
        return previous;
    }

    QRect Caret_Area() const { return Screen_Rect("Name_Field"); }
    QRect Screen_Rect(Control_Name id) const { return On_Screen(Logical_Rect(id), factor, inner.topLeft()); }
    QPoint Middle_Of(Control_Name id) const { return Screen_Rect(id).center(); }
    void Click(Control_Name id)
    {
        const QPoint point = Middle_Of(id);
        Xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())}, server.Display());
        Xdotool({"click", "1"}, server.Display());
    }

    // A picture of the window's own shown at the place of `id`, drawn for
    // this density from its drawing at twice the density: much nearer to
    // that than to the plain picture enlarged, smoothly or pixel by pixel.
    void Expect_Drawn_At_Density(const QImage &screen, Control_Name id, const char *path)
    {
        const QImage plain = Embedded(QString::fromUtf8(path));
        const QImage twice = Embedded(ui::Twice_Density_Path(QString::fromUtf8(path)));
        ASSERT_FALSE(plain.isNull() || twice.isNull()) << path;
        const QPointF place = QPointF(Logical_Rect(id).topLeft()) * factor;
        const QPoint corner = inner.topLeft() + QPoint(int(std::floor(place.x())), int(std::floor(place.y())));
        const QPointF offset(place.x() - std::floor(place.x()), place.y() - std::floor(place.y()));
        const auto to = [&](const QImage &picture, double scale, bool smooth) {
            return Compare(screen, corner, Drawn_Scaled(picture, scale, smooth, offset));
        };
        const Likeness to_sharp = to(twice, factor / 2, true);
        const Likeness to_kept = to(plain, factor, false), to_smooth = to(plain, factor, true);
        const Likeness &to_enlarged = to_kept.mean < to_smooth.mean ? to_kept : to_smooth;
        const std::string name = std::string(id);
        RecordProperty(name + "_to_sharp", std::to_string(to_sharp.mean));
        RecordProperty(name + "_to_enlarged", std::to_string(to_enlarged.mean));
        RecordProperty(name + "_pixels", std::to_string(to_sharp.compared));
        RecordProperty(name + "_unlike_sharp", std::to_string(to_sharp.unlike));
        RecordProperty(name + "_unlike_enlarged", std::to_string(to_enlarged.unlike));
        EXPECT_LT(to_sharp.mean * 2, to_enlarged.mean)
            << path << ": sharp " << to_sharp.mean << ", enlarged " << to_enlarged.mean;
        EXPECT_LT(to_sharp.unlike * 2, to_enlarged.unlike)
            << path << ": unlike pixels, sharp " << to_sharp.unlike << ", enlarged " << to_enlarged.unlike;
    }

    // The box a grab shows where another showed none, or its inside within
    // a border of `border` logical pixels.
    void Expect_Placed(const QRect &shown, Control_Name id, const char *what, int border = 0) const
    {
        const int inset = int(std::lround(border * factor));
        const QRect expected = Screen_Rect(id).adjusted(inset, inset, -inset, -inset);
        SCOPED_TRACE(what);
        Expect_Near(shown, expected);
    }

    static void Expect_Near(const QRect &shown, const QRect &expected)
    {
        EXPECT_NEAR(shown.left(), expected.left(), 1);
        EXPECT_NEAR(shown.top(), expected.top(), 1);
        EXPECT_NEAR(shown.right(), expected.right(), 1);
        EXPECT_NEAR(shown.bottom(), expected.bottom(), 1);
    }

    // Each caption's text shows, and keeps off its box's last pixels at the
    // right and at the bottom (and at the left for a centred one): a caption
    // cut off at its box runs into them. A label that sizes itself to its
    // caption takes its text's size, which the screen does not show: its
    // text is held to its text at 100 % instead (Expect_Sized_By_Factor).
    void Expect_Whole(const QImage &screen, const std::vector<Caption> &captions, const char *where) const
    {
        for (const Caption &caption : captions) {
            SCOPED_TRACE(std::string(where) + ": " + std::string(caption.control));
            if (Sizes_To_Caption(caption.control))
                continue;
            const int border = int(std::ceil(caption.border * factor));
            const QRect box = Screen_Rect(caption.control).adjusted(border, border, -border, -border);
            const QRect ink = Ink_Box(screen, box, caption.ink);
            ASSERT_FALSE(ink.isNull()) << "no text found in its box";
            EXPECT_LT(ink.right(), box.right()) << "cut off at the right";
            EXPECT_LT(ink.bottom(), box.bottom()) << "cut off at the bottom";
            if (Centred(caption.control)) {
                EXPECT_GT(ink.left(), box.left()) << "cut off at the left";
            }
        }
    }

    // Each label of `captions` that sizes itself to its caption shows its
    // text where and as large as at 100 % (the screen `plain` of a window
    // whose inner area was `plain_inner`), times the factor: its top and its
    // bottom within a pixel; its left within two, for the font rounds the
    // first letter's side bearing to whole pixels at each size (and a
    // centred caption's place in its box, a whole logical pixel wide at
    // least); its right within two and 2 % of its width, for the font rounds
    // each letter's advance so too (up to 5 pixels of 314 at 200 %).
    void Expect_Sized_By_Factor(const QImage &plain, const QRect &plain_inner, const QImage &screen,
                                const std::vector<Caption> &captions, const char *where)
    {
        for (const Caption &caption : captions) {
            if (!Sizes_To_Caption(caption.control))
                continue;
            const std::string name = std::string(caption.control);
            SCOPED_TRACE(std::string(where) + ": " + name);
            const QRect area = Sized_Caption_Area(caption.control);
            const QRect at_100 = Ink_Box(plain, area.translated(plain_inner.topLeft()), caption.ink);
            const QRect shown = Ink_Box(screen, On_Screen(area, factor, inner.topLeft()), caption.ink);
            ASSERT_FALSE(at_100.isNull() || shown.isNull()) << "no text found";
            const QRect expected = On_Screen(at_100.translated(-plain_inner.topLeft()), factor, inner.topLeft());
            const auto spelt = [](const QRect &r) {
                return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
            };
            RecordProperty(name + "_text", (spelt(at_100.translated(-plain_inner.topLeft())) + " at 100 %, "
                                            + spelt(shown.translated(-inner.topLeft())) + " here, "
                                            + spelt(expected.translated(-inner.topLeft())) + " expected")
                                               .toStdString());
            EXPECT_NEAR(shown.top(), expected.top(), 1);
            EXPECT_NEAR(shown.bottom(), expected.bottom(), 1);
            EXPECT_NEAR(shown.left(), expected.left(), 2);
            EXPECT_NEAR(shown.right(), expected.right(), 2 + 0.02 * expected.width());
        }
    }

    QString Prefix() const { return place.filePath("prefix"); }
    QString Home() const { return place.filePath("home"); }

    Xvfb server{2400, 2000};
    QTemporaryDir place;
    test_support::Program_Run plain_run, run;
    test_support::Program_Run *running = nullptr;
    unsigned long window = 0;
    QRect inner;
    double factor = 1.0;
};

TEST_P(WindowsScaledDisplay, WindowPreviewCaptionsHintAndPanelsFollowTheFactor)
{
    ASSERT_TRUE(QDir().mkpath(Home()));
    // At 100 % first, for what the window sizes to its texts there.
    ASSERT_NO_FATAL_FAILURE(Set_Density(96));
    Walk plain;
    ASSERT_NO_FATAL_FAILURE(Walk_Through(plain_run, plain));
    EXPECT_EQ(plain.inner.size(), Inner_At_100);
    End_Program();

    ASSERT_NO_FATAL_FAILURE(Set_Density(GetParam()));
    factor = GetParam() / 96.0;
    Walk scaled;
    ASSERT_NO_FATAL_FAILURE(Walk_Through(run, scaled));
    EXPECT_NEAR(scaled.inner.width(), Inner_At_100.width() * factor, 1.0);
    EXPECT_NEAR(scaled.inner.height(), Inner_At_100.height() * factor, 1.0);

    // The window's own pictures are drawn at this density, and so are the
    // preview's default faces, which show while no skin's picture has loaded.
    Expect_Drawn_At_Density(scaled.start, "Directory_Button", pictures::Logo);
    Expect_Drawn_At_Density(scaled.start, "Save_Button", pictures::Save_Button_Fr);
    Expect_Drawn_At_Density(scaled.start, "Top_Preview", pictures::Top_Face);
    Expect_Drawn_At_Density(scaled.start, "Bottom_Preview", pictures::Bottom_Face);

    Expect_Placed(Ink_Box(scaled.hint, inner, Pale_Yellow), "Hint_Label", "the hint", Hint_Border);
    Expect_Whole(scaled.hint, Hint_Captions, "the hint");

    Expect_Placed(Changed_Box(scaled.start, scaled.chooser, Caret_Area()), "Directory_Panel",
                  "the directory chooser");
    Expect_Whole(scaled.chooser, Directory_Captions, "the directory chooser");
    Expect_Sized_By_Factor(plain.chooser, plain.inner, scaled.chooser, Directory_Captions, "the directory chooser");

    Expect_Whole(scaled.french, Window_Captions, "French");
    Expect_Whole(scaled.english, Window_Captions, "English");

    Expect_Placed(Changed_Box(scaled.english, scaled.about, Caret_Area()), "About_Panel", "the About panel");
    Expect_Whole(scaled.about, About_Captions, "the About panel");
    Expect_Sized_By_Factor(plain.about, plain.inner, scaled.about, About_Captions, "the About panel");
    if (HasFailure()) {
        for (const auto &[name, walk] : {std::pair{"100", &plain}, std::pair{"scaled", &scaled}}) {
            const std::pair<const char *, const QImage *> grabs[] = {
                {"start", &walk->start},   {"hint", &walk->hint},       {"chooser", &walk->chooser},
                {"french", &walk->french}, {"english", &walk->english}, {"about", &walk->about}};
            for (const auto &[step, screen] : grabs)
                screen->save(run.Path(QStringLiteral("%1-%2-%3.png").arg(GetParam()).arg(name).arg(step)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Densities, WindowsScaledDisplay, ::testing::Values(120, 144, 192),
                         [](const auto &info) { return std::to_string(info.param * 100 / 96) + "Percent"; });

} // namespace
