#include "ui/picture_density.h"

#include <utility>

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

namespace ui {

namespace {

constexpr qreal Twice = 2.0;

QPixmap Load(const QString &path, qreal device_pixel_ratio)
{
    // Naming the format (the window's pictures are all named by it) spares
    // the reader from loading every image plugin to ask each one.
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // Set here rather than left to the reader's reading of "@2x" in the name,
    // which the environment can turn off.
    image.setDevicePixelRatio(device_pixel_ratio);
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QString Twice_Density_Path(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.isEmpty())
        return path + QStringLiteral("@2x");
    return path.chopped(suffix.size() + 1) + QStringLiteral("@2x.") + suffix;
}

QPixmap Window_Pixmap(const char *path, qreal device_pixel_ratio)
{
    const QString plain = QString::fromUtf8(path);
    if (device_pixel_ratio > 1.0) {
        QPixmap sharp = Load(Twice_Density_Path(plain), Twice);
        if (!sharp.isNull())
            return sharp;
    }
    return Load(plain, 1.0);
}

QPixmap Window_Pixmap(const char *path)
{
    return Window_Pixmap(path, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

QIcon Window_Icon(std::initializer_list<const char *> paths)
{
    QIcon icon;
    for (const char *path : paths) {
        const QString plain = QString::fromUtf8(path);
        for (const QPixmap &picture : {Load(plain, 1.0), Load(Twice_Density_Path(plain), Twice)}) {
            if (!picture.isNull())
                icon.addPixmap(picture);
        }
    }
    return icon;
}

} // namespace ui
