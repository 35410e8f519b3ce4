// Writes the sample skins into the directory given on the command line. The
// build runs it to fill the Skins directory beside the program.
#include <cstdio>

#include <QDir>
#include <QGuiApplication>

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
    for (const SampleSkin &skin : sampleSkins()) {
        const QString failure = writeSkinFileSet(output, skin);
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "draw_skins: %s\n", qPrintable(failure));
            return 1;
        }
    }
    return 0;
}
