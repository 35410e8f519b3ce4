// The window's pictures are embedded in the program and load at their drawn sizes.
#include <QImage>
#include <QSize>
#include <gtest/gtest.h>

#include "ui/pictures/pictures.h"

namespace {

struct Embedded_Picture {
    const char *path;
    QSize size;
};

void PrintTo(const Embedded_Picture &picture, std::ostream *out)
{
    *out << picture.path;
}

class PicturesTest : public ::testing::TestWithParam<Embedded_Picture>
{
};

TEST_P(PicturesTest, LoadsFromResourcesAtItsSize)
{
    const QImage image(QString::fromLatin1(GetParam().path));
    ASSERT_FALSE(image.isNull()) << "not embedded";
    EXPECT_EQ(image.size(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPicture, PicturesTest,
    ::testing::Values(
        Embedded_Picture{pictures::Top_Face, {354, 170}}, Embedded_Picture{pictures::Bottom_Face, {354, 458}},
        Embedded_Picture{pictures::Save_Button_En, {120, 24}}, Embedded_Picture{pictures::Save_Button_Fr, {120, 24}},
        Embedded_Picture{pictures::Ok_Button, {42, 24}}, Embedded_Picture{pictures::Cancel_Button, {42, 24}},
        Embedded_Picture{pictures::About_Button, {32, 28}}, Embedded_Picture{pictures::Close_Button, {13, 13}},
        Embedded_Picture{pictures::Padlock_Open, {48, 48}}, Embedded_Picture{pictures::Padlock_Closed, {48, 48}},
        Embedded_Picture{pictures::Flag, {32, 21}}, Embedded_Picture{pictures::Logo, {64, 64}},
        Embedded_Picture{pictures::About_Picture, {48, 48}}, Embedded_Picture{pictures::Hand, {32, 32}},
        Embedded_Picture{pictures::Icon48, {48, 48}}, Embedded_Picture{pictures::Icon32, {32, 32}},
        Embedded_Picture{pictures::Icon24, {24, 24}}, Embedded_Picture{pictures::Icon16, {16, 16}}));

TEST(HandPointer, IsOpaqueAtTheHotspotAndClearAtTheCorners)
{
    const QImage hand(QString::fromLatin1(pictures::Hand));
    ASSERT_FALSE(hand.isNull());
    ASSERT_TRUE(hand.hasAlphaChannel());
    EXPECT_EQ(qAlpha(hand.pixel(pictures::Hand_Hotspot_X, pictures::Hand_Hotspot_Y)), 255);
    // Nothing of the hand lies above or beside the fingertip.
    EXPECT_EQ(qAlpha(hand.pixel(pictures::Hand_Hotspot_X, 0)), 0);
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(qAlpha(hand.pixel(corner)), 0) << corner.x() << "," << corner.y();
}

// At short height the bottom part covers the lowest 1100 twips (73 pixels) of
// the top part: exactly the label strip of the default top picture.
TEST(Top_Face, LabelStripFillsTheRowsHiddenAtShortHeight)
{
    const QImage top(QString::fromLatin1(pictures::Top_Face));
    ASSERT_EQ(top.height(), 170);
    const int first_hidden_row = top.height() - 1100 / 15;
    const QRgb strip = top.pixel(4, top.height() - 1);
    EXPECT_EQ(top.pixel(4, first_hidden_row), strip);
    EXPECT_NE(top.pixel(4, first_hidden_row - 1), strip);
}

} // namespace
