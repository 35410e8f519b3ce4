// The sample skins written beside the program by the build are complete skin
// file sets in the form the emulator reads.
#include <QFile>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <gtest/gtest.h>

#include "project/facts.h"
#include "ui/pictures/pictures.h"

#ifndef QUARVEL_SAMPLE_SKINS_DIR
#error "QUARVEL_SAMPLE_SKINS_DIR is set by tests/CMakeLists.txt"
#endif

namespace {

QString Sample_Path(const QString &name, const char *suffix)
{
    return QStringLiteral(QUARVEL_SAMPLE_SKINS_DIR "/") + name + QLatin1String(suffix);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bits per pixel from a BMP file's header, or 0 when it is no BMP.
int Bmp_Bit_Count(const QByteArray &bytes)
{
    if (bytes.size() < 30 || !bytes.startsWith("BM"))
        return 0;
    return static_cast<unsigned char>(bytes[28]) | static_cast<unsigned char>(bytes[29]) << 8;
}

// The rectangle of a region line "<tag> <name> <left> <top> <width> <height>".
QRect Region_Of(const QByteArray &line)
{
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() != 6)
        return {};
    return QRect(fields[2].toInt(), fields[3].toInt(), fields[4].toInt(), fields[5].toInt());
}

class SampleSkinTest : public ::testing::TestWithParam<const char *>
{
protected:
    QString name() const { return QString::fromLatin1(GetParam()); }
};

TEST_P(SampleSkinTest, PicturesAre24BitBmpsOfTheFaceSizes)
{
    const struct {
        const char *suffix;
        QSize size;
    } pictures[] = {{"1.bmp", {354, 170}}, {"2.bmp", {354, 458}}, {"3.bmp", {354, 628}}};
    for (const auto &picture : pictures) {
        const QString path = Sample_Path(name(), picture.suffix);
        EXPECT_EQ(Bmp_Bit_Count(readAll(path)), 24) << qPrintable(path);
        EXPECT_EQ(QImage(path, "BMP").size(), picture.size) << qPrintable(path);
    }
}

TEST_P(SampleSkinTest, IniNamesTheSkin)
{
    const QByteArray ini = readAll(Sample_Path(name(), ".ini"));
    EXPECT_TRUE(ini.startsWith("[Skin]\r\n"));
    EXPECT_TRUE(ini.contains("\r\nName=" + name().toLatin1() + "\r\n"));
}

TEST_P(SampleSkinTest, MskHoldsTopAndBottomRegionsInsideTheirPicturesWithCrLf)
{
    const QByteArray msk = readAll(Sample_Path(name(), ".msk"));
    ASSERT_TRUE(msk.endsWith("\r\n"));
    EXPECT_EQ(msk.count('\n'), msk.count("\r\n")) << "a line ends without CR";

    const QRect top(0, 0, 354, 170);
    const QRect bottom(0, 0, 354, 458);
    int top_lines = 0;
    int bottom_lines = 0;
    for (const QByteArray &line : msk.split('\n')) {
        const QByteArray text = line.chopped(line.endsWith('\r') ? 1 : 0);
        const QRect region = Region_Of(text);
        if (text.startsWith('T')) {
            ++top_lines;
            EXPECT_TRUE(!region.isEmpty() && top.contains(region)) << text.constData();
        } else if (text.startsWith('B')) {
            ++bottom_lines;
            EXPECT_TRUE(!region.isEmpty() && bottom.contains(region)) << text.constData();
        }
    }
    EXPECT_GT(top_lines, 0);
    EXPECT_GT(bottom_lines, 0);
}

INSTANTIATE_TEST_SUITE_P(EverySample, SampleSkinTest, ::testing::ValuesIn(project::Sample_Skins));

TEST(ClassicSample, ShowsTheWindowsDefaultFaces)
{
    const struct {
        const char *suffix;
        const char *resource;
    } faces[] = {{"1.bmp", pictures::Top_Face}, {"2.bmp", pictures::Bottom_Face}};
    for (const auto &face : faces) {
        const QImage sample(Sample_Path(QStringLiteral("Classic"), face.suffix), "BMP");
        const QImage resource(QString::fromLatin1(face.resource));
        EXPECT_EQ(sample.convertToFormat(QImage::Format_RGB888), resource.convertToFormat(QImage::Format_RGB888))
            << face.suffix;
    }
}

} // namespace
