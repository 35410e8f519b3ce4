// The window's own pictures, the default faces of the preview among them,
// come drawn twice: for one device pixel per picture pixel, and with twice
// the pixels each way for denser screens. The second drawing is a drawing of
// its own, shown at the logical size of the first.
#include <cmath>
#include <ostream>
#include <string>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

#include "support/scratch_dir.h"
#include "ui/picture_density.h"
#include "ui/pictures/pictures.h"
#include "ui/widgets/picture_box.h"

namespace {

QImage Embedded(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// The picture at half its size, each pixel the mean of a 2 x 2 block
// (premultiplied, as a smooth reduction blends).
QImage Halved(const QImage &image)
{
    const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage half(image.width() / 2, image.height() / 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            int sum[4] = {};
            for (const QPoint offset : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb pixel = premultiplied.pixel(2 * x + offset.x(), 2 * y + offset.y());
                sum[0] += qRed(pixel);
                sum[1] += qGreen(pixel);
                sum[2] += qBlue(pixel);
                sum[3] += qAlpha(pixel);
            }
            half.setPixel(x, y, qRgba(sum[0] / 4, sum[1] / 4, sum[2] / 4, sum[3] / 4));
        }
    }
    return half.convertToFormat(QImage::Format_ARGB32);
}

// Mean difference of two pictures of one size, over all channels, 0 to 255.
double Mean_Difference(const QImage &a, const QImage &b)
{
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                   + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return total / (4.0 * a.width() * a.height());
}

// Pixels of the 2x drawing not found at that place in the 1x one enlarged.
int Unlike_Enlarged(const QImage &plain, const QImage &sharp)
{
    const QImage enlarged = plain.scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    int unlike = 0;
    for (int y = 0; y < sharp.height(); ++y)
        for (int x = 0; x < sharp.width(); ++x)
            if (enlarged.pixel(x, y) != sharp.pixel(x, y))
                ++unlike;
    return unlike;
}

struct Drawn_Twice {
    const char *path;
    // How far, in mean channel difference, the drawing at twice the density
    // may stray from the plain one once reduced to its size. The small icons
    // have room for more detail at twice the pixels, and take it.
    double likeness;
};

void PrintTo(const Drawn_Twice &picture, std::ostream *out)
{
    *out << picture.path;
}

class Sharp_Picture : public ::testing::TestWithParam<Drawn_Twice>
{
};

TEST_P(Sharp_Picture, IsDrawnAgainAtTwiceTheDensity)
{
    const QString path = QString::fromUtf8(GetParam().path);
    const QImage plain = Embedded(path);
    const QImage sharp = Embedded(ui::Twice_Density_Path(path));
    ASSERT_FALSE(plain.isNull());
    ASSERT_FALSE(sharp.isNull()) << "no drawing at twice the density";
    ASSERT_EQ(sharp.size(), plain.size() * 2);

    // The same picture: reduced to the plain size it is close to the plain one.
    EXPECT_LT(Mean_Difference(Halved(sharp), plain), GetParam().likeness);
    // Not the plain one enlarged: a good part of its pixels are its own.
    EXPECT_GT(Unlike_Enlarged(plain, sharp), sharp.width() * sharp.height() / 20);
}

INSTANTIATE_TEST_SUITE_P(
    WindowPictures, Sharp_Picture,
    ::testing::Values(Drawn_Twice{pictures::Top_Face, 6}, Drawn_Twice{pictures::Bottom_Face, 6},
                      Drawn_Twice{pictures::Save_Button_En, 6}, Drawn_Twice{pictures::Save_Button_Fr, 6},
                      Drawn_Twice{pictures::Ok_Button, 6}, Drawn_Twice{pictures::Cancel_Button, 6},
                      Drawn_Twice{pictures::About_Button, 6}, Drawn_Twice{pictures::Close_Button, 6},
                      Drawn_Twice{pictures::Padlock_Open, 6}, Drawn_Twice{pictures::Padlock_Closed, 6},
                      Drawn_Twice{pictures::Flag, 6}, Drawn_Twice{pictures::Logo, 6},
                      Drawn_Twice{pictures::About_Picture, 6}, Drawn_Twice{pictures::Hand, 8},
                      Drawn_Twice{pictures::Icon48, 6}, Drawn_Twice{pictures::Icon32, 6},
                      Drawn_Twice{pictures::Icon24, 20}, Drawn_Twice{pictures::Icon16, 20}));

TEST(Twice_Density_Path, InsertsTheMarkBeforeTheLastSuffix)
{
    const struct {
        const char *path, *sharp;
    } cases[] = {
        {":/pictures/logo.png", ":/pictures/logo@2x.png"},
        {"/a.b/pad.lock.png", "/a.b/pad.lock@2x.png"},
        {"/a.b/plain", "/a.b/plain@2x"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ui::Twice_Density_Path(QString::fromUtf8(c.path)), QString::fromUtf8(c.sharp)) << c.path;
}

TEST(Window_Pixmap, TakesTheDrawingThatSuitsTheScreenAtTheSameLogicalSize)
{
    const QImage plain = Embedded(pictures::Logo);
    const QImage sharp = Embedded(ui::Twice_Density_Path(pictures::Logo));
    for (const qreal ratio : {1.0, 1.25, 2.0, 3.0}) {
        const QPixmap picture = ui::Window_Pixmap(pictures::Logo, ratio);
        const bool denser = ratio > 1.0;
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), plain.size()) << ratio;
        EXPECT_EQ(picture.devicePixelRatio(), denser ? 2.0 : 1.0) << ratio;
        EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_ARGB32), denser ? sharp : plain) << ratio;
    }
}

TEST(Window_Pixmap, FallsBackToThePlainDrawingAndGivesNothingForAMissingPicture)
{
    // A picture with no drawing at twice the density beside it.
    const test_support::Scratch_Dir place;
    const std::string plain_path = place.Path("plain.png");
    QImage plain(30, 20, QImage::Format_ARGB32);
    plain.fill(qRgb(10, 120, 200));
    ASSERT_TRUE(plain.save(QString::fromStdString(plain_path), "PNG"));
    const QPixmap shown = ui::Window_Pixmap(plain_path.c_str(), 2.0);
    EXPECT_EQ(shown.devicePixelRatio(), 1.0);
    EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_ARGB32), plain);

    EXPECT_TRUE(ui::Window_Pixmap(":/pictures/none.png", 2.0).isNull());
    EXPECT_TRUE(ui::Window_Pixmap(":/pictures/none.png", 1.0).isNull());
}

TEST(Window_Icon, HoldsEverySizeAtBothDensities)
{
    const QIcon icon = ui::Window_Icon({pictures::Icon48, pictures::Icon16});
    const QList<QSize> sizes = icon.availableSizes();
    for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(96, 96)})
        EXPECT_TRUE(sizes.contains(size)) << size.width();
}

// A picture box that sizes itself to a picture drawn at twice the density
// takes its logical size, and on a screen of that density shows its pixels
// one for one inside the border.
TEST(Picture_Box, ShowsATwiceDensityPictureAtItsLogicalSize)
{
    const QPixmap padlock = ui::Window_Pixmap(pictures::Padlock_Open, 2.0);
    ASSERT_EQ(padlock.devicePixelRatio(), 2.0);
    ui::Picture_Box box;
    box.Set_Border(ui::Picture_Box::Border::Line);
    box.Set_Background(Qt::white);
    box.Set_Sizes_To_Picture(true);
    box.Set_Picture(padlock);
    ASSERT_EQ(box.size(), QSize(50, 50));

    QImage screen(box.size() * 2, QImage::Format_ARGB32);
    screen.setDevicePixelRatio(2.0);
    screen.fill(Qt::black);
    box.render(&screen);

    const QImage drawn = Embedded(ui::Twice_Density_Path(pictures::Padlock_Open));
    int opaque = 0, same = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (qAlpha(drawn.pixel(x, y)) != 255)
                continue;
            ++opaque;
            // Inside the one-pixel border: two device pixels.
            if (screen.pixel(x + 2, y + 2) == drawn.pixel(x, y))
                ++same;
        }
    }
    ASSERT_GT(opaque, 500);
    EXPECT_EQ(same, opaque);
}

} // namespace
