// The window's pictures are embedded in the program and load at their drawn sizes.
#include <QImage>
#include <QSize>
#include <gtest/gtest.h>

#include "ui/pictures/pictures.h"

namespace {

struct EmbeddedPicture {
    const char *path;
    QSize size;
};

void PrintTo(const EmbeddedPicture &picture, std::ostream *out) { *out << picture.path; }

class PicturesTest : public ::testing::TestWithParam<EmbeddedPicture> {};

TEST_P(PicturesTest, LoadsFromResourcesAtItsSize)
{
    const QImage image(QString::fromLatin1(GetParam().path));
    ASSERT_FALSE(image.isNull()) << "not embedded";
    EXPECT_EQ(image.size(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPicture, PicturesTest,
    ::testing::Values(EmbeddedPicture{pictures::TopFace, {354, 170}},
                      EmbeddedPicture{pictures::BottomFace, {354, 458}},
                      EmbeddedPicture{pictures::SaveButtonEn, {120, 24}},
                      EmbeddedPicture{pictures::SaveButtonFr, {120, 24}},
                      EmbeddedPicture{pictures::OkButton, {42, 24}},
                      EmbeddedPicture{pictures::CancelButton, {42, 24}},
                      EmbeddedPicture{pictures::AboutButton, {32, 28}},
                      EmbeddedPicture{pictures::CloseButton, {13, 13}},
                      EmbeddedPicture{pictures::PadlockOpen, {48, 48}},
                      EmbeddedPicture{pictures::PadlockClosed, {48, 48}},
                      EmbeddedPicture{pictures::Flag, {32, 21}},
                      EmbeddedPicture{pictures::Logo, {64, 64}},
                      EmbeddedPicture{pictures::AboutPicture, {48, 48}},
                      EmbeddedPicture{pictures::Hand, {32, 32}},
                      EmbeddedPicture{pictures::Icon48, {48, 48}},
                      EmbeddedPicture{pictures::Icon32, {32, 32}},
                      EmbeddedPicture{pictures::Icon24, {24, 24}},
                      EmbeddedPicture{pictures::Icon16, {16, 16}}));

TEST(HandPointer, IsOpaqueAtTheHotspotAndClearAtTheCorners)
{
    const QImage hand(QString::fromLatin1(pictures::Hand));
    ASSERT_FALSE(hand.isNull());
    ASSERT_TRUE(hand.hasAlphaChannel());
    EXPECT_EQ(qAlpha(hand.pixel(pictures::HandHotspotX, pictures::HandHotspotY)), 255);
    // Nothing of the hand lies above or beside the fingertip.
    EXPECT_EQ(qAlpha(hand.pixel(pictures::HandHotspotX, 0)), 0);
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(qAlpha(hand.pixel(corner)), 0) << corner.x() << "," << corner.y();
}

// At short height the bottom part covers the lowest 1100 twips (73 pixels) of
// the top part: exactly the label strip of the default top picture.
TEST(TopFace, LabelStripFillsTheRowsHiddenAtShortHeight)
{
    const QImage top(QString::fromLatin1(pictures::TopFace));
    ASSERT_EQ(top.height(), 170);
    const int firstHiddenRow = top.height() - 1100 / 15;
    const QRgb strip = top.pixel(4, top.height() - 1);
    EXPECT_EQ(top.pixel(4, firstHiddenRow), strip);
    EXPECT_NE(top.pixel(4, firstHiddenRow - 1), strip);
}

} // namespace
