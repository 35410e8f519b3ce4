// The real program on a real X server: its window shows the lavender
// background, the default faces in the preview and the title.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/pictures/pictures.h"
#include "ui/twips.h"

namespace {

const QRgb Lavender = qRgb(192, 192, 255);

QString Environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? QString::fromLocal8Bit(value) : QString();
}

bool Copy_Files(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo &file : QDir(from).entryInfoList(QDir::Files)) {
        if (!QFile::copy(file.filePath(), to + QLatin1Char('/') + file.fileName()))
            return false;
    }
    return true;
}

QImage Grab_Screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// The window's inner area: the bounding box of its lavender background,
// which reaches all four edges of the window.
QRect Lavender_Box(const QImage &screen)
{
    int left = screen.width(), top = screen.height(), right = -1, bottom = -1;
    for (int y = 0; y < screen.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            if ((line[x] & 0xFFFFFFu) != (Lavender & 0xFFFFFFu))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// A point of the window in twips, from its inner top-left corner.
QPoint At(const QRect &window, int left, int top)
{
    return window.topLeft() + QPoint(Pixels(left), Pixels(top));
}

class RunningProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString program = Environment("QUARVEL_EXE");
        const QString skins = Environment("QUARVEL_SKINS");
        ASSERT_FALSE(program.isEmpty()) << "QUARVEL_EXE is not set";
        ASSERT_TRUE(directory.isValid());
        const QString copy = directory.filePath(QStringLiteral("quarvel"));
        ASSERT_TRUE(QFile::copy(program, copy));
        ASSERT_TRUE(QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ExeOwner));
        ASSERT_TRUE(Copy_Files(skins, directory.filePath(QStringLiteral("Skins"))));

        process.setWorkingDirectory(directory.path());
        process.start(copy, {});
        ASSERT_TRUE(process.waitForStarted(10000)) << process.errorString().toStdString();
    }

    void TearDown() override
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(5000))
                process.kill();
            process.waitForFinished(5000);
        }
        if (HasFailure()) {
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
            screen = Grab_Screen();
            const QRect box = Lavender_Box(screen);
            if (box.width() > 300 && box == previous)
                return box;
            previous = box;
        }
        return {};
    }

    QTemporaryDir directory;
    QProcess process;
    QImage screen;
};

TEST_F(RunningProgram, ShowsBackgroundPreviewAndTitle)
{
    const QRect window = Wait_For_Window();
    ASSERT_TRUE(window.isValid()) << "no window appeared";
    EXPECT_EQ(window.size(), QSize(Pixels(10905) - 8, Pixels(10100) - 31))
        << "the full-height working size";

    EXPECT_EQ(screen.pixel(At(window, 5600, 8600)), Lavender) << "the window's background";

    // The preview: the default top picture at the top of Vorn, the default
    // bottom picture right under it.
    const QImage top(QString::fromUtf8(pictures::TopFace));
    const QImage bottom(QString::fromUtf8(pictures::BottomFace));
    ASSERT_FALSE(top.isNull());
    ASSERT_FALSE(bottom.isNull());
    const QPoint haut = At(window, 120, 120);
    const QPoint bas = haut + QPoint(0, top.height());
    for (const QPoint pixel : {QPoint(0, 0), QPoint(20, 30), QPoint(177, 60), QPoint(300, 120),
                               QPoint(353, 169)})
        EXPECT_EQ(screen.pixel(haut + pixel), top.pixel(pixel)) << pixel.x() << "," << pixel.y();
    for (const QPoint pixel : {QPoint(0, 0), QPoint(40, 50), QPoint(177, 229), QPoint(300, 400),
                               QPoint(353, 457)})
        EXPECT_EQ(screen.pixel(bas + pixel), bottom.pixel(pixel)) << pixel.x() << "," << pixel.y();

    // The title: dark letters on the lavender background in Label5's box.
    const QRect title(At(window, 6800, 400), QSize(Pixels(3400), Pixels(400)));
    int dark = 0;
    for (int y = title.top(); y <= title.bottom(); ++y)
        for (int x = title.left(); x <= title.right(); ++x)
            if (qGray(screen.pixel(x, y)) < 60)
                ++dark;
    EXPECT_GT(dark, 300) << "the title's letters";
}

} // namespace
