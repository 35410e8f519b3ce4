// Writes every picture of the window as a PNG file into the directory given
// first on the command line, with the resource list window_pictures.qrc that
// names them all under the prefix /pictures. The build runs it and embeds that
// list. The program icon for the desktop goes, at every size, into the icon
// theme directory given second, under the icon name given third; the install
// takes it from there. The same sizes also go into one Windows icon file,
// quarvel.ico in the output directory, which a Windows build puts into the
// program.
#include <cstdio>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include "ui/pictures/drawing.h"
#include "ui/pictures/icon_file.h"

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: draw_pictures <output directory> <icon theme directory> <icon name>\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "draw_pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    const QDir theme(QString::fromLocal8Bit(argv[2]));
    std::vector<QImage> icon_sizes;
    for (const auto &icon : picture_drawing::Theme_Icons(QString::fromLocal8Bit(argv[3]))) {
        icon_sizes.push_back(icon.image);
        const QString path = theme.filePath(icon.file_name);
        if (!theme.mkpath(QFileInfo(path).path()) || !icon.image.save(path, "PNG")) {
            std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    QSaveFile icon_file(output.filePath(QStringLiteral("quarvel.ico")));
    const QByteArray icon_bytes = picture_drawing::Windows_Icon_File(icon_sizes);
    if (icon_bytes.isEmpty() || !icon_file.open(QIODevice::WriteOnly)
        || icon_file.write(icon_bytes) != icon_bytes.size() || !icon_file.commit()) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(icon_file.fileName()));
        return 1;
    }
    QByteArray resource_list = "<RCC>\n<qresource prefix=\"/pictures\">\n";
    for (const auto &picture : picture_drawing::Window_Pictures()) {
        const QString path = output.filePath(picture.file_name);
        if (!picture.image.save(path, "PNG")) {
            std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
        resource_list += "  <file>" + picture.file_name.toUtf8() + "</file>\n";
    }
    resource_list += "</qresource>\n</RCC>\n";

    // Written last, so a list on disk always names pictures that are there.
    QSaveFile list(output.filePath(QStringLiteral("window_pictures.qrc")));
    if (!list.open(QIODevice::WriteOnly) || list.write(resource_list) != resource_list.size() || !list.commit()) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(list.fileName()));
        return 1;
    }
    return 0;
}
