#include "tools/skin_writer.h"

#include <vector>

#include <QFile>
#include <QPainter>
#include <QSaveFile>

namespace {

using picture_drawing::FaceRegion;

// The emulator reads Windows files: lines end in CR LF.
constexpr const char *LineEnd = "\r\n";

QString writeBitmap(const QString &path, const QImage &picture)
{
    // Saved from RGB888 the BMP writer keeps 24 bits per pixel and no alpha.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    return rgb.save(path, "BMP") ? QString() : QStringLiteral("cannot write ") + path;
}

QString writeText(const QString &path, const QStringList &lines)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write ") + path;
    for (const QString &line : lines) {
        file.write(line.toUtf8());
        file.write(LineEnd);
    }
    return file.commit() ? QString() : QStringLiteral("cannot write ") + path;
}

// The whole face, top above bottom, as the emulator shows it at full height.
QImage wholeFace(const QImage &top, const QImage &bottom)
{
    QImage face(top.width(), top.height() + bottom.height(), QImage::Format_RGB888);
    QPainter painter(&face);
    painter.drawImage(0, 0, top);
    painter.drawImage(0, top.height(), bottom);
    return face;
}

QString colourKey(const char *key, const QColor &colour)
{
    return QStringLiteral("%1=%2").arg(QLatin1String(key), colour.name().toUpper());
}

QStringList iniLines(const SampleSkin &skin)
{
    const auto &scheme = skin.scheme;
    return {
        QStringLiteral("[Skin]"),
        QStringLiteral("Name=") + skin.name,
        QStringLiteral("Model=") + scheme.modelName,
        QStringLiteral("Top=") + skin.name + QStringLiteral("1.bmp"),
        QStringLiteral("Bottom=") + skin.name + QStringLiteral("2.bmp"),
        QStringLiteral("Face=") + skin.name + QStringLiteral("3.bmp"),
        QString(),
        QStringLiteral("[Colours]"),
        colourKey("Panel", scheme.panel),
        colourKey("Display", scheme.display),
        colourKey("DisplayText", scheme.displayText),
        colourKey("Keyboard", scheme.keyboard),
        colourKey("Keys", scheme.keyFace),
        colourKey("Digits", scheme.digitFace),
    };
}

QString regionLine(QChar tag, const FaceRegion &region)
{
    const QRect &r = region.rect;
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(tag)
        .arg(region.name)
        .arg(r.left())
        .arg(r.top())
        .arg(r.width())
        .arg(r.height());
}

QStringList mskLines(const SampleSkin &skin)
{
    QStringList lines{
        QStringLiteral("; Regions of the skin ") + skin.name,
        QStringLiteral("; <tag> <name> <left> <top> <width> <height>, in pixels of the picture"),
        QString(),
        QStringLiteral("; Top picture: the display and the label cells"),
    };
    for (const FaceRegion &region : picture_drawing::topFaceRegions())
        lines << regionLine(QLatin1Char('T'), region);
    lines << QString() << QStringLiteral("; Bottom picture: the keys, row by row");
    for (const FaceRegion &region : picture_drawing::bottomFaceRegions())
        lines << regionLine(QLatin1Char('B'), region);
    return lines;
}

} // namespace

QString writeSkinFileSet(const QDir &directory, const SampleSkin &skin)
{
    const QImage top = picture_drawing::drawTopFace(skin.scheme);
    const QImage bottom = picture_drawing::drawBottomFace(skin.scheme);
    const auto path = [&](const char *suffix) {
        return directory.filePath(skin.name + QLatin1String(suffix));
    };
    for (const QString &failure : {writeBitmap(path("1.bmp"), top),
                                   writeBitmap(path("2.bmp"), bottom),
                                   writeBitmap(path("3.bmp"), wholeFace(top, bottom)),
                                   writeText(path(".ini"), iniLines(skin)),
                                   writeText(path(".msk"), mskLines(skin))}) {
        if (!failure.isEmpty())
            return failure;
    }
    return QString();
}
