// Writes every picture of the window as a PNG file into the directory given on
// the command line. The build runs it and embeds the files as resources.
#include <cstdio>

#include <QDir>
#include <QGuiApplication>

#include "ui/pictures/drawing.h"

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures <output directory>\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "draw_pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    for (const auto &picture : picture_drawing::windowPictures()) {
        const QString path = output.filePath(picture.fileName);
        if (!picture.image.save(path, "PNG")) {
            std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
