#include "ui/pictures/icon_file.h"

#include <QBuffer>
#include <QtEndian>

namespace picture_drawing {

namespace {

void Append_16(QByteArray &bytes, quint16 value)
{
    value = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
}

void Append_32(QByteArray &bytes, quint32 value)
{
    value = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
}

QByteArray Png_Of(const QImage &picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return {};
    return png;
}

} // namespace

QByteArray Windows_Icon_File(const std::vector<QImage> &pictures)
{
    constexpr quint32 Header_Size = 6, Entry_Size = 16;
    QByteArray header, images;
    Append_16(header, 0); // reserved
    Append_16(header, 1); // an icon, not a cursor
    Append_16(header, static_cast<quint16>(pictures.size()));
    quint32 offset = Header_Size + Entry_Size * static_cast<quint32>(pictures.size());
    for (const QImage &picture : pictures) {
        const QByteArray png = Png_Of(picture);
        if (png.isEmpty() || picture.width() != picture.height() || picture.width() > 256)
            return {};
        // A width or height of 256 is written as 0.
        header.append(static_cast<char>(picture.width() & 0xFF));
        header.append(static_cast<char>(picture.height() & 0xFF));
        header.append('\0');   // no palette
        header.append('\0');   // reserved
        Append_16(header, 1);  // colour planes
        Append_16(header, 32); // bits per pixel
        Append_32(header, static_cast<quint32>(png.size()));
        Append_32(header, offset);
        offset += static_cast<quint32>(png.size());
        images += png;
    }
    return header + images;
}

} // namespace picture_drawing
