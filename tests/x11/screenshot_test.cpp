// The real program on a real X server: its window shows the lavender
// background, the default faces in the preview and the title.
#include <cstdlib>

#include <QImage>
#include <gtest/gtest.h>

#include "support/program_run_posix.h"
#include "ui/pictures/pictures.h"
#include "ui/twips.h"

namespace {

using test_support::Lavender;

// A point of the window in twips, from its inner top-left corner.
QPoint At(const QRect &window, int left, int top)
{
    return window.topLeft() + QPoint(ui::Pixels(left), ui::Pixels(top));
}

class RunningProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string problem = run.Prepare();
        ASSERT_TRUE(problem.empty()) << problem;
        ASSERT_TRUE(run.Start()) << run.Process().errorString().toStdString();
    }

    void TearDown() override
    {
        run.Stop();
        if (HasFailure())
            run.Keep_Screen();
    }

    // Waits until the window shows on this suite's own server and has settled.
    QRect Wait_For_Window()
    {
        const char *display = std::getenv("DISPLAY");
        const QRect window = run.Wait_For_Window(display ? display : "");
        screen = run.Screen();
        return window;
    }

    test_support::Program_Run run;
    QImage screen;
};

TEST_F(RunningProgram, ShowsBackgroundPreviewAndTitle)
{
    const QRect window = Wait_For_Window();
    ASSERT_TRUE(window.isValid()) << "no window appeared";
    EXPECT_EQ(window.size(), QSize(ui::Pixels(10905) - 8, ui::Pixels(10100) - 31)) << "the full-height working size";

    EXPECT_EQ(screen.pixel(At(window, 5600, 8600)), Lavender) << "the window's background";

    // The preview: the default top picture at the top of Preview, the default
    // bottom picture right under it.
    const QImage top(QString::fromUtf8(pictures::Top_Face));
    const QImage bottom(QString::fromUtf8(pictures::Bottom_Face));
    ASSERT_FALSE(top.isNull());
    ASSERT_FALSE(bottom.isNull());
    const QPoint haut = At(window, 120, 120);
    const QPoint bas = haut + QPoint(0, top.height());
    for (const QPoint pixel : {QPoint(0, 0), QPoint(20, 30), QPoint(177, 60), QPoint(300, 120), QPoint(353, 169)})
        EXPECT_EQ(screen.pixel(haut + pixel), top.pixel(pixel)) << pixel.x() << "," << pixel.y();
    for (const QPoint pixel : {QPoint(0, 0), QPoint(40, 50), QPoint(177, 229), QPoint(300, 400), QPoint(353, 457)})
        EXPECT_EQ(screen.pixel(bas + pixel), bottom.pixel(pixel)) << pixel.x() << "," << pixel.y();

    // The title: dark letters on the lavender background in Title_Label's box.
    const QRect title(At(window, 6800, 400), QSize(ui::Pixels(3400), ui::Pixels(400)));
    int dark = 0;
    for (int y = title.top(); y <= title.bottom(); ++y)
        for (int x = title.left(); x <= title.right(); ++x)
            if (qGray(screen.pixel(x, y)) < 60)
                ++dark;
    EXPECT_GT(dark, 300) << "the title's letters";
}

} // namespace
