#include "ui/picture_file.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace {

// Far above any calculator face (354 x 458 pixels as a 24-bit bitmap is
// about 490 KB), far below what would stall the window or exhaust memory.
constexpr qint64 Max_File_Bytes = 64LL * 1024 * 1024;
constexpr int Max_Side_Pixels = 16384;
constexpr qint64 Max_Pixels = 16LL * 1024 * 1024;

bool Is_Regular_File(const struct stat &status)
{
    return S_ISREG(status.st_mode);
}

File_Identity Identity(const struct stat &status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

// The whole file, read through a descriptor that is known to be a regular
// file of an acceptable size; empty on any failure. `identity` gets the
// identity of the file as it was opened.
std::optional<QByteArray> Read_Regular_File(const std::string &path, File_Identity &identity)
{
    struct stat status {};
    if (path.find('\0') != std::string::npos || ::stat(path.c_str(), &status) != 0
        || !Is_Regular_File(status))
        return std::nullopt;

    // O_NONBLOCK: should the name have become a FIFO since the check, the
    // open still returns at once, and fstat below refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> content;
    if (::fstat(fd, &status) == 0 && Is_Regular_File(status) && status.st_size <= Max_File_Bytes) {
        identity = Identity(status);
        QByteArray bytes(static_cast<qsizetype>(status.st_size), Qt::Uninitialized);
        qsizetype filled = 0;
        while (filled < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            filled += got;
        }
        // A file that shrank while it was read is taken as far as it went.
        bytes.truncate(filled);
        content = std::move(bytes);
    }
    ::close(fd);
    return content;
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
// would show noise. Such a bitmap is refused. Compressed bitmaps and other
// formats are left to the reader, which fails on them by itself.
bool Bitmap_Cut_Short(const QByteArray &content)
{
    constexpr int File_Header = 14;
    constexpr int Core_Header = 12;  // the old OS/2 header: 16-bit sizes
    constexpr int Info_Header = 40;
    constexpr quint32 Uncompressed = 0, Bit_Fields = 3;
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
    if (compression != Uncompressed && compression != Bit_Fields)
        return false;
    const quint64 row_bytes = (quint64(std::abs(width)) * bits + 31) / 32 * 4;
    const quint64 rows = quint64(std::abs(height));
    const quint64 available = quint64(content.size());
    return pixels_at > available || (rows > 0 && row_bytes > (available - pixels_at) / rows);
}

bool Acceptable_Size(const QSize &size)
{
    return size.isValid() && !size.isEmpty() && size.width() <= Max_Side_Pixels
        && size.height() <= Max_Side_Pixels
        && qint64(size.width()) * size.height() <= Max_Pixels;
}

} // namespace

std::optional<File_Identity> Identity_Of(const std::string &path)
{
    struct stat status {};
    if (path.find('\0') != std::string::npos || ::stat(path.c_str(), &status) != 0
        || !Is_Regular_File(status))
        return std::nullopt;
    return Identity(status);
}

std::optional<Picture_File> Read_Picture_File(const std::string &path)
{
    File_Identity identity;
    std::optional<QByteArray> content = Read_Regular_File(path, identity);
    if (!content || content->isEmpty())
        return std::nullopt;
    return Picture_File{std::move(*content), identity};
}

std::optional<QImage> Decode_Picture(const QByteArray &bytes)
{
    if (Bitmap_Cut_Short(bytes))
        return std::nullopt;
    QByteArray content = bytes;
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    // Skin pictures are bitmaps: naming the format spares the reader from
    // loading every image plugin to ask each one. Other content is still
    // recognised by the reader.
    QImageReader reader(&buffer, bytes.startsWith("BM") ? QByteArrayLiteral("bmp") : QByteArray());
    if (!Acceptable_Size(reader.size()))
        return std::nullopt;
    QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    return picture;
}
