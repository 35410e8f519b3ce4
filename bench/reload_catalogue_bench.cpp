// Filling both skin lists from a directory of 100,000 skins, beside the bare
// catalogue scan of the same directory; and moving one step in such a list,
// beside reloading the preview alone.
#include <memory>
#include <string>

#include <QApplication>
#include <QListView>
#include <benchmark/benchmark.h>

#include "session/mixing_session.h"
#include "skins/skin_files.h"
#include "bench/support/large_skins_directory.h"
#include "ui/skinner.h"
#include "support/list_views.h"
#include "ui_skinner.h"

namespace {

using namespace bench_support;
using namespace test_support;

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
    Select_Row(shown.window.Form().Top_List, 0);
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
    QListView *list = shown.window.Form().Top_List;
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
