#include "ui/picture_file.h"

#include <cstdlib>
#include <utility>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "files/file_status.h"
#include "files/regular_file.h"

namespace ui {

namespace {

// Far above any calculator face (354 x 458 pixels as a 24-bit bitmap is
// about 490 KB), far below what would stall the window or exhaust memory.
constexpr std::size_t Max_File_Bytes = 64 * 1024 * 1024;
constexpr int Max_Side_Pixels = 16384;
constexpr qint64 Max_Pixels = 16LL * 1024 * 1024;

File_Identity Identity(const files::File_Info &status)
{
    return {status.device, status.inode, static_cast<std::int64_t>(status.size), status.modified_ns};
}

quint32 Little_Endian(const QByteArray &bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(bytes[at + i]);
    return value;
}

// The reader fills the rows that an uncompressed Windows bitmap lacks with
// whatever the memory held, and calls that a picture: a bitmap cut short
// would show noise. Such a bitmap is refused. Other formats are left to the
// reader, which fails on them by itself.
constexpr quint32 Uncompressed = 0, Run_Length_8 = 1, Run_Length_4 = 2, Bit_Fields = 3;

// Run-length codes: a pair (count > 0, colour) is a run; (0, 0) ends a row,
// (0, 1) ends the bitmap, (0, 2) is followed by a jump (dx, dy), and (0, n)
// by n pixels as they are, padded to an even number of bytes. The reader
// decodes what is there and leaves the rest of the picture as it happened to
// be, so the codes must reach the end of the bitmap, or of its last row,
// before the end of the file.
bool Run_Length_Cut_Short(const QByteArray &content, quint64 at, quint64 rows, quint32 compression)
{
    const quint64 size = quint64(content.size());
    quint64 rows_done = 0;
    while (at + 2 <= size) {
        const quint8 count = quint8(content[qsizetype(at)]), code = quint8(content[qsizetype(at + 1)]);
        at += 2;
        if (count > 0)
            continue;
        if (code == 0) {
            ++rows_done;
        } else if (code == 1) {
            return false;
        } else if (code == 2) {
            if (at + 2 > size)
                return true;
            rows_done += quint8(content[qsizetype(at + 1)]);
            at += 2;
        } else {
            const quint64 bytes = compression == Run_Length_8 ? code : (code + 1u) / 2;
            at += bytes + bytes % 2;
        }
        if (rows_done >= rows)
            return false;
    }
    return true;
}

bool Bitmap_Cut_Short(const QByteArray &content)
{
    constexpr int File_Header = 14;
    constexpr int Core_Header = 12; // the old OS/2 header: 16-bit sizes
    constexpr int Info_Header = 40;
    if (content.size() < File_Header + 4 || !content.startsWith("BM"))
        return false;
    const quint64 pixels_at = Little_Endian(content, 10, 4);
    const quint32 header = Little_Endian(content, 14, 4);
    qint64 width = 0, height = 0;
    quint32 bits = 0, compression = Uncompressed;
    if (header == Core_Header && content.size() >= File_Header + Core_Header) {
        width = Little_Endian(content, 18, 2);
        height = Little_Endian(content, 20, 2);
        bits = Little_Endian(content, 24, 2);
    } else if (header >= Info_Header && content.size() >= File_Header + 20) {
        width = static_cast<qint32>(Little_Endian(content, 18, 4));
        height = static_cast<qint32>(Little_Endian(content, 22, 4));
        bits = Little_Endian(content, 28, 2);
        compression = Little_Endian(content, 30, 4);
    } else {
        return false;
    }
    const quint64 rows = quint64(std::abs(height));
    const quint64 available = quint64(content.size());
    if (compression == Run_Length_8 || compression == Run_Length_4)
        return Run_Length_Cut_Short(content, pixels_at, rows, compression);
    if (compression != Uncompressed && compression != Bit_Fields)
        return false;
    const quint64 row_bytes = (quint64(std::abs(width)) * bits + 31) / 32 * 4;
    return pixels_at > available || (rows > 0 && row_bytes > (available - pixels_at) / rows);
}

// A bitmap stored top-down gives its height as a negative number, which
// the reader passes on as the picture's size: only its magnitude counts. An
// unknown size (-1 by -1) is still refused.
bool Acceptable_Size(const QSize &size)
{
    const qint64 width = size.width(), height = std::abs(qint64(size.height()));
    return width > 0 && height > 0 && width <= Max_Side_Pixels && height <= Max_Side_Pixels
        && width * height <= Max_Pixels;
}

} // namespace

std::optional<File_Identity> Identity_Of(const std::string &path)
{
    const files::File_Status file = files::Status_Of(path);
    if (!file.Regular())
        return std::nullopt;
    return Identity(file.status);
}

std::optional<Picture_File> Read_Picture_File(const std::string &path)
{
    files::Whole_File file = files::Read_Whole_File(path, Max_File_Bytes);
    if (file.error != 0 || file.bytes.empty())
        return std::nullopt;
    return Picture_File{std::move(file.bytes), Identity(file.status)};
}

std::optional<QImage> Decode_Picture(const std::string &file_bytes)
{
    // A picture file is half a megabyte: copying it would cost as much as
    // reading it.
    QByteArray bytes = QByteArray::fromRawData(file_bytes.data(), qsizetype(file_bytes.size()));
    if (Bitmap_Cut_Short(bytes))
        return std::nullopt;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Skin pictures are bitmaps: naming the format spares the reader from
    // loading every image plugin to ask each one. Other content is still
    // recognised by the reader.
    const bool bitmap = bytes.startsWith("BM");
    QImageReader reader(&buffer, bitmap ? QByteArrayLiteral("bmp") : QByteArray());
    reader.setAutoDetectImageFormat(!bitmap);
    if (!Acceptable_Size(reader.size()))
        return std::nullopt;
    QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

} // namespace ui
