#include "ui/picture_file.h"

#include <cerrno>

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

// The whole file, read through a descriptor that is known to be a regular
// file of an acceptable size; empty on any failure.
std::optional<QByteArray> Read_Regular_File(const std::string &path)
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

bool Acceptable_Size(const QSize &size)
{
    return size.isValid() && !size.isEmpty() && size.width() <= Max_Side_Pixels
        && size.height() <= Max_Side_Pixels
        && qint64(size.width()) * size.height() <= Max_Pixels;
}

} // namespace

std::optional<QImage> Load_Picture(const std::string &path)
{
    std::optional<QByteArray> content = Read_Regular_File(path);
    if (!content || content->isEmpty())
        return std::nullopt;
    QBuffer buffer(&*content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!Acceptable_Size(reader.size()))
        return std::nullopt;
    QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    return picture;
}
