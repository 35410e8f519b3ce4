// Reloading the preview (two bitmaps of the usual sizes, from disk, into
// the two picture boxes) beside decoding the same two files with no window.
#include <string>

#include <QImageReader>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/support/face_pictures.h"
#include "ui/skinner.h"

namespace {

// One skin with a 354 x 170 top and a 354 x 458 bottom picture, 24-bit.
QString Skins_Directory()
{
    static QTemporaryDir directory;
    static bool made = false;
    if (!made) {
        made = true;
        bench_support::Write_Face_Pictures(directory.path(), "Classic", Qt::darkCyan, Qt::darkMagenta);
    }
    return directory.path();
}

// Baseline: the two files decoded, nothing shown.
void BM_Decode_Two_Bitmaps(benchmark::State &state)
{
    const QString directory = Skins_Directory();
    for (auto _ : state) {
        benchmark::DoNotOptimize(QImageReader(directory + "/Classic1.bmp").read());
        benchmark::DoNotOptimize(QImageReader(directory + "/Classic2.bmp").read());
    }
}

void BM_Request_Preview(benchmark::State &state)
{
    QTemporaryDir program;
    ui::Skinner window(program.path().toStdString());
    window.Session().Set_Directory(Skins_Directory().toStdString());
    window.Session().Reload_Catalogue();
    for (auto _ : state)
        window.Session().Request_Preview();
}

BENCHMARK(BM_Decode_Two_Bitmaps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Request_Preview)->Unit(benchmark::kMicrosecond);

} // namespace
