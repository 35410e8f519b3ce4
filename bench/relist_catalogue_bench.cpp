// A relist of 100,000 skins after one skin came or went, as the folder watch
// makes it, beside the listing of the same directory at start-up; through
// the window (both pickers, their places kept, the preview) and through the
// session alone.
#include <string>

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>

#include "bench/support/large_skins_directory.h"
#include "session/mixing_session.h"
#include "ui/skinner.h"

namespace {

using namespace bench_support;

// A shown window on the large directory with a choice in the middle, which
// the relist keeps.
struct Window_With_Choice : Window_On_Large_Directory {
    Window_With_Choice()
    {
        window.Session().Select(session::Side::Top, Large_Skin_Count / 2);
        QApplication::processEvents();
    }
};

// One skin, in the middle of the catalogue, made or removed in turn.
class One_Change
{
public:
    One_Change() : file_(Large_Skins_Directory() + QStringLiteral("/Skin_050000a2.bmp")) {}
    ~One_Change() { file_.remove(); }

    void Make()
    {
        if (file_.exists())
            file_.remove();
        else if (file_.open(QIODevice::WriteOnly))
            file_.close();
    }

private:
    QFile file_;
};

// Baseline: the start-up listing through the window, after the same change.
void BM_Reload_Catalogue(benchmark::State &state)
{
    Window_With_Choice shown;
    One_Change change;
    for (auto _ : state) {
        change.Make();
        shown.window.Session().Reload_Catalogue();
        QApplication::processEvents();
    }
}

void BM_Relist_After_One_Change(benchmark::State &state)
{
    Window_With_Choice shown;
    One_Change change;
    for (auto _ : state) {
        change.Make();
        shown.window.Session().Relist_Catalogue();
        QApplication::processEvents();
    }
}

// Baseline: the session's start-up listing alone.
void BM_Session_Reload_Catalogue(benchmark::State &state)
{
    session::Mixing_Session mixing;
    mixing.Set_Directory(Large_Skins_Directory().toStdString());
    One_Change change;
    for (auto _ : state) {
        change.Make();
        mixing.Reload_Catalogue();
    }
}

void BM_Session_Relist_After_One_Change(benchmark::State &state)
{
    session::Mixing_Session mixing;
    mixing.Set_Directory(Large_Skins_Directory().toStdString());
    mixing.Reload_Catalogue();
    mixing.Select(session::Side::Top, Large_Skin_Count / 2);
    One_Change change;
    for (auto _ : state) {
        change.Make();
        mixing.Relist_Catalogue();
    }
}

BENCHMARK(BM_Reload_Catalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Relist_After_One_Change)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Session_Reload_Catalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Session_Relist_After_One_Change)->Unit(benchmark::kMillisecond);

} // namespace
