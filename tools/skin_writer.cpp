#include "tools/skin_writer.h"

#include <vector>

#include <QFile>
#include <QPainter>
#include <QSaveFile>

namespace sample_skins {

namespace {

using picture_drawing::Face_Region;

// The emulator reads Windows files: lines end in CR LF.
constexpr const char *LineEnd = "\r\n";

QString Write_Bitmap(const QString &path, const QImage &picture)
{
    // Saved from RGB888 the BMP writer keeps 24 bits per pixel and no alpha.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    return rgb.save(path, "BMP") ? QString() : QStringLiteral("cannot write ") + path;
}

QString Write_Text(const QString &path, const QStringList &lines)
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
QImage Whole_Face(const QImage &top, const QImage &bottom)
{
    QImage face(top.width(), top.height() + bottom.height(), QImage::Format_RGB888);
    QPainter painter(&face);
    painter.drawImage(0, 0, top);
    painter.drawImage(0, top.height(), bottom);
    return face;
}

QString Colour_Key(const char *key, const QColor &colour)
{
    return QStringLiteral("%1=%2").arg(QLatin1String(key), colour.name().toUpper());
}

QStringList Ini_Lines(const Sample_Skin &skin)
{
    const auto &scheme = skin.scheme;
    return {
        QStringLiteral("[Skin]"),
        QStringLiteral("Name=") + skin.name,
        QStringLiteral("Model=") + scheme.model_name,
        QStringLiteral("Top=") + skin.name + QStringLiteral("1.bmp"),
        QStringLiteral("Bottom=") + skin.name + QStringLiteral("2.bmp"),
        QStringLiteral("Face=") + skin.name + QStringLiteral("3.bmp"),
        QString(),
        QStringLiteral("[Colours]"),
        Colour_Key("Panel", scheme.panel),
        Colour_Key("Display", scheme.display),
        Colour_Key("DisplayText", scheme.display_text),
        Colour_Key("Keyboard", scheme.keyboard),
        Colour_Key("Keys", scheme.key_face),
        Colour_Key("Digits", scheme.digit_face),
    };
}

QString Region_Line(QChar tag, const Face_Region &region)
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

QStringList Msk_Lines(const Sample_Skin &skin)
{
    QStringList lines{
        QStringLiteral("; Regions of the skin ") + skin.name,
        QStringLiteral("; <tag> <name> <left> <top> <width> <height>, in pixels of the picture"),
        QString(),
        QStringLiteral("; Top picture: the display and the label cells"),
    };
    for (const Face_Region &region : picture_drawing::Top_Face_Regions())
        lines << Region_Line(QLatin1Char('T'), region);
    lines << QString() << QStringLiteral("; Bottom picture: the keys, row by row");
    for (const Face_Region &region : picture_drawing::Bottom_Face_Regions())
        lines << Region_Line(QLatin1Char('B'), region);
    return lines;
}

} // namespace

QString Write_Skin_File_Set(const QDir &directory, const Sample_Skin &skin)
{
    const QImage top = picture_drawing::Draw_Top_Face(skin.scheme);
    const QImage bottom = picture_drawing::Draw_Bottom_Face(skin.scheme);
    const auto path = [&](const char *suffix) { return directory.filePath(skin.name + QLatin1String(suffix)); };
    for (const QString &failure :
         {Write_Bitmap(path("1.bmp"), top), Write_Bitmap(path("2.bmp"), bottom),
          Write_Bitmap(path("3.bmp"), Whole_Face(top, bottom)), Write_Text(path(".ini"), Ini_Lines(skin)),
          Write_Text(path(".msk"), Msk_Lines(skin))}) {
        if (!failure.isEmpty())
            return failure;
    }
    return QString();
}

} // namespace sample_skins
