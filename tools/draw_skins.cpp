// Writes the sample skins into the directory given on the command line. The
// build runs it to fill the Skins directory beside the program.
#include <cstdio>

#include <QDir>
#include <QGuiApplication>

#include "project/facts.h"
#include "tools/sample_skins.h"
#include "tools/skin_writer.h"

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_skins <skins directory>\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "draw_skins: cannot create %s\n", argv[1]);
        return 1;
    }
    for (const char *name : project::Sample_Skins) {
        const std::optional<picture_drawing::Face_Scheme> scheme =
            sample_skins::Sample_Scheme(QString::fromUtf8(name));
        if (!scheme) {
            std::fprintf(stderr, "draw_skins: no colours for the sample skin %s\n", name);
            return 1;
        }
        const QString failure = sample_skins::Write_Skin_File_Set(output, {QString::fromUtf8(name), *scheme});
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "draw_skins: %s\n", qPrintable(failure));
            return 1;
        }
    }
    return 0;
}
