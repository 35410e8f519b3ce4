// Filling both skin lists from a directory of 100,000 skins, beside the bare
// catalogue scan of the same directory; and moving one step in such a list,
// beside reloading the preview alone.
#include <memory>
#include <string>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "session/mixing_session.h"
#include "skins/skin_files.h"
#include "bench/support/face_pictures.h"
#include "ui/skinner.h"
#include "support/window_controls.h"

namespace {

using namespace test_support;

constexpr int Skin_Count = 100000;

// A skins directory made once: the first skin with real pictures of the
// usual sizes, then empty bottom pictures for all the others.
QString Large_Skins_Directory()
{
    static QTemporaryDir directory;
    static bool made = false;
    if (!made) {
        made = true;
        bench_support::Write_Face_Pictures(directory.path(), "Aaa", Qt::darkCyan, Qt::darkMagenta);
        for (int n = 1; n < Skin_Count; ++n) {
            QFile file(directory.path() + QStringLiteral("/Skin_%1 2.bmp").arg(n, 6, 10, QLatin1Char('0')));
            file.open(QIODevice::WriteOnly);
        }
    }
    return directory.path();
}

// A shown window on the large directory, lists filled.
struct Window_On_Large_Directory {
    QTemporaryDir program;
    ui::Skinner window{program.path()};

    Window_On_Large_Directory()
    {
        window.Session().Set_Directory(Large_Skins_Directory().toStdString());
        window.show();
        window.Session().Reload_Catalogue();
        QApplication::processEvents();
    }
};

// Baseline: the catalogue alone.
void BM_Scan_Skins(benchmark::State &state)
{
    const std::string directory = Large_Skins_Directory().toStdString();
    for (auto _ : state)
        benchmark::DoNotOptimize(skins::Scan_Skins(directory));
}

// The session alone, without a window: the listing, the two selections and
// the preview's paths.
void BM_Session_Reload_Catalogue(benchmark::State &state)
{
    session::Mixing_Session mixing;
    mixing.Set_Directory(Large_Skins_Directory().toStdString());
    for (auto _ : state)
        mixing.Reload_Catalogue();
}

// The catalogue into both lists, both first skins selected, the preview
// loaded and the window repainted.
void BM_Reload_Catalogue(benchmark::State &state)
{
    Window_On_Large_Directory shown;
    for (auto _ : state) {
        shown.window.Session().Reload_Catalogue();
        QApplication::processEvents();
    }
}

// Baseline: reloading the two preview pictures.
void BM_Request_Preview_On_Large_Lists(benchmark::State &state)
{
    Window_On_Large_Directory shown;
    Select_Row(Controls_Of(shown.window).Top_List, 0);
    for (auto _ : state) {
        shown.window.Session().Request_Preview();
        QApplication::processEvents();
    }
}

// One step down the top list, linked to the bottom list: both labels, the
// other list's selection and the preview follow.
void BM_Step_Through_Large_Lists(benchmark::State &state)
{
    Window_On_Large_Directory shown;
    QListView *list = Controls_Of(shown.window).Top_List;
    shown.window.Session().Toggle_Link();
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % Count(list);
        Select_Row(list, row);
        QApplication::processEvents();
    }
}

BENCHMARK(BM_Scan_Skins)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Session_Reload_Catalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reload_Catalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Request_Preview_On_Large_Lists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Step_Through_Large_Lists)->Unit(benchmark::kMillisecond);

} // namespace
