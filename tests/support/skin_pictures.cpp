#include "support/skin_pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace test_support {

std::string Bitmap_Bytes(const QColor &colour, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes.toStdString();
}

void Write_Skin(const std::string &directory, const Tiny_Skin &skin)
{
    Write_Skin_Files(directory, {skin.name, Bitmap_Bytes(skin.top), Bitmap_Bytes(skin.bottom),
                                 Bitmap_Bytes(skin.third), skin.ini, skin.msk});
}

} // namespace test_support
