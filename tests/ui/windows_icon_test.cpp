// The program's Windows icon file: every size of the program's mark, each
// entry read back as Windows reads it.
#include <vector>

#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>

#include "ui/pictures/drawing.h"
#include "ui/pictures/icon_file.h"

namespace {

quint16 Read_16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 Read_32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

TEST(Windows_Icon_File, HoldsEverySizeOfTheMarkAsWindowsReadsIt)
{
    std::vector<QImage> sizes;
    for (const auto &icon : picture_drawing::Theme_Icons(QStringLiteral("quarvel")))
        sizes.push_back(icon.image);
    const QByteArray file = picture_drawing::Windows_Icon_File(sizes);
    ASSERT_GE(file.size(), 6);
    EXPECT_EQ(Read_16(file, 0), 0);
    EXPECT_EQ(Read_16(file, 2), 1) << "an icon";
    ASSERT_EQ(Read_16(file, 4), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int entry = 6 + 16 * static_cast<int>(i);
        const int side = sizes[i].width();
        SCOPED_TRACE(side);
        EXPECT_EQ(static_cast<unsigned char>(file[entry]), side % 256) << "256 is written as 0";
        EXPECT_EQ(static_cast<unsigned char>(file[entry + 1]), side % 256);
        EXPECT_EQ(Read_16(file, entry + 6), 32) << "bits per pixel";
        const quint32 size = Read_32(file, entry + 8), offset = Read_32(file, entry + 12);
        ASSERT_LE(qint64(offset) + size, file.size());
        const QImage read = QImage::fromData(file.mid(int(offset), int(size)), "PNG");
        EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32), sizes[i].convertToFormat(QImage::Format_ARGB32));
    }
}

TEST(Windows_Icon_File, RefusesWhatAnIconCannotHold)
{
    QImage oblong(32, 16, QImage::Format_ARGB32), huge(512, 512, QImage::Format_ARGB32);
    oblong.fill(Qt::red);
    huge.fill(Qt::red);
    EXPECT_TRUE(picture_drawing::Windows_Icon_File({oblong}).isEmpty());
    EXPECT_TRUE(picture_drawing::Windows_Icon_File({huge}).isEmpty());
}

} // namespace
