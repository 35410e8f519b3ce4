// The Windows build's real Quarvel.exe under Wine on displays Windows
// scales: Wine's LogPixels 120, 144 and 192 are 125, 150 and 200 %. At each,
// the window's inner area is the 100 % one times the factor; the window's own
// pictures are their drawings made for dense screens, not the plain ones
// enlarged, and the preview's keeps its pixels sharp; no caption is cut off at its box's edges; and the hint and both
// panels stand where the layout puts them, times the factor. Each density
// gets a Wine prefix of its own, made afresh, since Wine reads the density as
// its server starts, and an X screen of its own, large enough for the window
// at 200 % (1438 x 1284). tools/windows.sh runs it after the Windows build:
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
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "support/close_request_posix.h"
#include "support/program_run_posix.h"
#include "support/window_input_posix.h"
#include "support/wine_run_posix.h"
#include "support/x_display_posix.h"
#include "support/xdotool_posix.h"
#include "support/xvfb_posix.h"
#include "ui/layout.h"
#include "ui/picture_density.h"
#include "ui/pictures/pictures.h"
#include "ui/twips.h"

namespace {

using controls::Control_Id;
using test_support::Xdotool;
using test_support::Xvfb;

const QString Window_Title = QStringLiteral("Korvex Skins Mixer");
// The window's inner area at 100 %: the full-height working size.
const QSize Inner_At_100(ui::Pixels(ui::layout::Window.working_width) - 8,
                         ui::Pixels(ui::layout::Full_Height.window_height) - 31);

QString Environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? QString::fromLocal8Bit(value) : QString();
}

// A control's box in the window's logical pixels, each container's place
// converted on its own as the layout does; both panels stand where start-up
// puts them.
QRect Logical_Rect(Control_Id id)
{
    const ui::layout::Control_Spec &row = ui::layout::Row_Of(id);
    QPoint place;
    for (const ui::layout::Control_Spec *control = &row; control;
         control = control->container ? &ui::layout::Row_Of(*control->container) : nullptr) {
        const bool panel = control->id == Control_Id::Directory_Panel || control->id == Control_Id::About_Panel;
        place += QPoint(ui::Pixels(panel ? ui::layout::Window.panel_left : control->left), ui::Pixels(control->top));
    }
    return {place, QSize(ui::Pixels(row.width), ui::Pixels(row.height))};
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

// How far a region of the screen is from a picture of its size: the mean
// difference of a colour channel over the picture's opaque pixels, at the
// best of the places one pixel around `corner` (the scaled places may round
// either way).
double Distance(const QImage &screen, QPoint corner, const QImage &picture)
{
    double best = 1e9;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            double sum = 0;
            int counted = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QRgb shown = screen.pixel(corner + QPoint(x + dx, y + dy)), drawn = picture.pixel(x, y);
                    if (qAlpha(drawn) != 255)
                        continue;
                    sum += std::abs(qRed(shown) - qRed(drawn)) + std::abs(qGreen(shown) - qGreen(drawn))
                           + std::abs(qBlue(shown) - qBlue(drawn));
                    ++counted;
                }
            if (counted > 0)
                best = std::min(best, sum / (3.0 * counted));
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
    Control_Id control;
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
    {Control_Id::Title_Label, Black},          {Control_Id::Height_Heading, Black},
    {Control_Id::Short_Height_Option, Black},  {Control_Id::Full_Height_Option, Black},
    {Control_Id::Height_Key_Label, Black},     {Control_Id::Top_Heading, Black},
    {Control_Id::Top_Name_Label, Black, Sunken_Border},    {Control_Id::Top_Prior_Button, Black, Button_Border},
    {Control_Id::Top_Next_Button, Black, Button_Border},   {Control_Id::Bottom_Heading, Black},
    {Control_Id::Bottom_Name_Label, Black, Sunken_Border}, {Control_Id::Bottom_Prior_Button, Black, Button_Border},
    {Control_Id::Bottom_Next_Button, Black, Button_Border}, {Control_Id::Name_Heading, Black},
};
const std::vector<Caption> Hint_Captions = {{Control_Id::Hint_Label, Black, Hint_Border}};
const std::vector<Caption> Directory_Captions = {{Control_Id::Directory_Heading, White}};
const std::vector<Caption> About_Captions = {
    {Control_Id::About_Heading, White},      {Control_Id::About_Mixer_Line, Red},
    {Control_Id::About_Korvex_Label, Red},   {Control_Id::About_Emulator_Line, White},
    {Control_Id::Version_Label, White},      {Control_Id::About_Credit_Label, White},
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
        if (window)
            test_support::Send_Close_Request(server.Display(), window);
        run.Process().waitForFinished(20000);
        run.Stop();
        if (HasFailure())
            run.Keep_Screen();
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

    // A new prefix whose display has this density.
    void Make_Prefix(int dots_per_inch)
    {
        test_support::Wine wine(Prefix(), Home());
        const QString problem = wine.Start(place.filePath("wine.log"));
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        const test_support::Command_Result set =
            wine.Run({"reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d",
                      QString::number(dots_per_inch), "/f"},
                     place.path());
        ASSERT_TRUE(set.finished && set.exit_code == 0) << set.output.toStdString();
    } // its server stops: the next one reads the density

    // The program started on this test's screen, with no skins beside it,
    // so that the preview shows the layout's own pictures.
    void Start_Without_Skins()
    {
        const std::string problem = run.Prepare(
            {Environment("QUARVEL_WINDOWS_EXE"), Environment("QUARVEL_WINDOWS_SKINS"), Environment("QUARVEL_WINE")});
        ASSERT_TRUE(problem.empty()) << problem;
        for (const QString &name : QDir(run.Skins_Directory()).entryList(QDir::Files))
            ASSERT_TRUE(QFile::remove(run.Skins_Directory() + '/' + name));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("WINEPREFIX", Prefix());
        environment.insert("HOME", Home());
        environment.insert("DISPLAY", QString::fromStdString(server.Display()));
        // The pointer away from the window, where it hovers over nothing.
        Xdotool({"mousemove", "0", "0"}, server.Display());
        ASSERT_TRUE(run.Start(environment)) << run.Process().errorString().toStdString();
        ASSERT_TRUE(test_support::Wait_Until([&] { return (window = Find_Window()) != 0; }, 60000))
            << "the window did not show";
        inner = run.Wait_For_Window(server.Display());
        ASSERT_TRUE(inner.isValid()) << "the window's background did not settle";
    }

    unsigned long Find_Window()
    {
        const QString found = Xdotool({"search", "--all", "--onlyvisible", "--pid",
                                       QString::number(run.Process().processId()), "--name", "^" + Window_Title + "$"},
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

    QRect Caret_Area() const { return Screen_Rect(Control_Id::Name_Field); }
    QRect Screen_Rect(Control_Id id) const { return On_Screen(Logical_Rect(id), factor, inner.topLeft()); }
    QPoint Middle_Of(Control_Id id) const { return Screen_Rect(id).center(); }
    void Click(Control_Id id)
    {
        const QPoint point = Middle_Of(id);
        Xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())}, server.Display());
        Xdotool({"click", "1"}, server.Display());
    }

    // A picture of the window's own shown at the place of `id`, drawn for
    // this density from its drawing at twice the density.
    void Expect_Drawn_At_Density(const QImage &screen, Control_Id id, const char *path)
    {
        const QImage plain = Embedded(QString::fromUtf8(path));
        const QImage twice = Embedded(ui::Twice_Density_Path(QString::fromUtf8(path)));
        ASSERT_FALSE(plain.isNull() || twice.isNull()) << path;
        const QPointF place = QPointF(Logical_Rect(id).topLeft()) * factor;
        const QPoint corner = inner.topLeft() + QPoint(int(std::floor(place.x())), int(std::floor(place.y())));
        const QPointF offset(place.x() - std::floor(place.x()), place.y() - std::floor(place.y()));
        const auto to = [&](const QImage &picture, double scale, bool smooth) {
            return Distance(screen, corner, Drawn_Scaled(picture, scale, smooth, offset));
        };
        const double to_sharp = to(twice, factor / 2, true);
        const double to_enlarged = std::min(to(plain, factor, false), to(plain, factor, true));
        RecordProperty(std::string(controls::Name_Of(id)) + "_to_sharp", std::to_string(to_sharp));
        RecordProperty(std::string(controls::Name_Of(id)) + "_to_enlarged", std::to_string(to_enlarged));
        EXPECT_LT(to_sharp * 2, to_enlarged) << path << ": sharp " << to_sharp << ", enlarged " << to_enlarged;
    }

    // The box a grab shows where another showed none, or its inside within
    // a border of `border` logical pixels.
    void Expect_Placed(const QRect &shown, Control_Id id, const char *what, int border = 0) const
    {
        const int inset = int(std::lround(border * factor));
        const QRect expected = Screen_Rect(id).adjusted(inset, inset, -inset, -inset);
        SCOPED_TRACE(what);
        EXPECT_NEAR(shown.left(), expected.left(), 1);
        EXPECT_NEAR(shown.top(), expected.top(), 1);
        EXPECT_NEAR(shown.right(), expected.right(), 1);
        EXPECT_NEAR(shown.bottom(), expected.bottom(), 1);
    }

    // Each caption's text shows, and keeps off its box's last pixels at the
    // right and at the bottom (and at the left for a centred one): a caption
    // cut off at its box runs into them. A label that sizes itself to its
    // caption takes its text's size, which the screen does not show: only
    // its text is looked for.
    void Expect_Whole(const QImage &screen, const std::vector<Caption> &captions, const char *where) const
    {
        for (const Caption &caption : captions) {
            SCOPED_TRACE(std::string(where) + ": " + controls::Name_Of(caption.control));
            const int border = int(std::ceil(caption.border * factor));
            const QRect box = Screen_Rect(caption.control).adjusted(border, border, -border, -border);
            const QRect ink = Ink_Box(screen, box, caption.ink);
            ASSERT_FALSE(ink.isNull()) << "no text found in its box";
            const ui::layout::Control_Spec &row = ui::layout::Row_Of(caption.control);
            if (row.Has(ui::layout::Sizes_To_Caption))
                continue;
            EXPECT_LT(ink.right(), box.right()) << "cut off at the right";
            EXPECT_LT(ink.bottom(), box.bottom()) << "cut off at the bottom";
            if (row.Has(ui::layout::Centred)) {
                EXPECT_GT(ink.left(), box.left()) << "cut off at the left";
            }
        }
    }

    QString Prefix() const { return place.filePath("prefix"); }
    QString Home() const { return place.filePath("home"); }

    Xvfb server{2400, 2000};
    QTemporaryDir place;
    test_support::Program_Run run;
    unsigned long window = 0;
    QRect inner;
    double factor = GetParam() / 96.0;
};

TEST_P(WindowsScaledDisplay, WindowPreviewCaptionsHintAndPanelsFollowTheFactor)
{
    ASSERT_TRUE(QDir().mkpath(Home()));
    ASSERT_NO_FATAL_FAILURE(Make_Prefix(GetParam()));
    ASSERT_NO_FATAL_FAILURE(Start_Without_Skins());
    EXPECT_NEAR(inner.width(), Inner_At_100.width() * factor, 1.0);
    EXPECT_NEAR(inner.height(), Inner_At_100.height() * factor, 1.0);

    // The window's own pictures are drawn at this density: nearer their
    // drawings at twice the density brought to it than the plain ones
    // enlarged. The preview's, which stands for a skin's picture and comes
    // at one density as skins do, is enlarged with its pixels kept sharp:
    // nearer the plain picture enlarged pixel by pixel than smoothly.
    const QImage start = Settled_Screen();
    Expect_Drawn_At_Density(start, Control_Id::Directory_Button, pictures::Logo);
    Expect_Drawn_At_Density(start, Control_Id::Save_Button, pictures::Save_Button_Fr);
    {
        const QImage plain = Embedded(QString::fromUtf8(pictures::Top_Face));
        const QPoint corner = Screen_Rect(Control_Id::Top_Preview).topLeft();
        const double to_sharp = Distance(start, corner, Drawn_Scaled(plain, factor, false, {}));
        const double to_smooth = Distance(start, corner, Drawn_Scaled(plain, factor, true, {}));
        RecordProperty("preview_to_sharp", std::to_string(to_sharp));
        RecordProperty("preview_to_smooth", std::to_string(to_smooth));
        EXPECT_LT(to_sharp * 2, to_smooth) << "the preview: sharp " << to_sharp << ", smooth " << to_smooth;
    }

    // The hint, over the logo.
    const QPoint logo = Middle_Of(Control_Id::Directory_Button);
    Xdotool({"mousemove", QString::number(logo.x()), QString::number(logo.y())}, server.Display());
    const QImage hint = Settled_Screen();
    Expect_Placed(Ink_Box(hint, inner, Pale_Yellow), Control_Id::Hint_Label, "the hint", Hint_Border);
    Expect_Whole(hint, Hint_Captions, "the hint");

    // The directory chooser; its OK lists the skins now beside the program.
    Xdotool({"click", "1"}, server.Display());
    const QImage chooser = Settled_Screen();
    Expect_Placed(Changed_Box(start, chooser, Caret_Area()), Control_Id::Directory_Panel, "the directory chooser");
    Expect_Whole(chooser, Directory_Captions, "the directory chooser");
    for (const QFileInfo &sample : QDir(Environment("QUARVEL_WINDOWS_SKINS")).entryInfoList(QDir::Files))
        ASSERT_TRUE(QFile::copy(sample.filePath(), run.Skins_Directory() + '/' + sample.fileName()));
    Click(Control_Id::Directory_Ok_Button);
    QTest::qWait(2000);

    // With the skins listed, in French, then in English.
    const QImage french = Settled_Screen();
    Expect_Whole(french, Window_Captions, "French");
    Click(Control_Id::Language_Button);
    const QImage english = Settled_Screen();
    Expect_Whole(english, Window_Captions, "English");

    Click(Control_Id::About_Button);
    const QImage about = Settled_Screen();
    Expect_Placed(Changed_Box(english, about, Caret_Area()), Control_Id::About_Panel, "the About panel");
    Expect_Whole(about, About_Captions, "the About panel");
    if (HasFailure()) {
        const std::pair<const char *, const QImage *> grabs[] = {{"start", &start}, {"hint", &hint},
                                                                 {"chooser", &chooser}, {"french", &french},
                                                                 {"english", &english}, {"about", &about}};
        for (const auto &[name, screen] : grabs)
            screen->save(run.Path(QStringLiteral("%1-%2.png").arg(GetParam()).arg(QLatin1String(name))));
    }
}

INSTANTIATE_TEST_SUITE_P(Densities, WindowsScaledDisplay, ::testing::Values(120, 144, 192),
                         [](const auto &info) { return std::to_string(info.param * 100 / 96) + "Percent"; });

} // namespace
