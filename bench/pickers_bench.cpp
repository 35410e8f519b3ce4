// Opening a directory with many subdirectories in the directory picker,
// beside the bare listing and a bare list widget fill of the same names.
#include <map>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "ui/widgets/directory_picker.h"

namespace {

// One temporary directory per size, holding that many subdirectories.
QString Directory_With(int subdirectories)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> made;
    auto &dir = made[subdirectories];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        for (int n = 0; n < subdirectories; ++n)
            QDir(dir->path()).mkdir(QStringLiteral("Skins_%1").arg(n, 5, 10, QLatin1Char('0')));
    }
    return dir->path();
}

QStringList List_Names(const QString &directory)
{
    return QDir(directory).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

// Baseline: the names alone, as Qt lists them.
void BM_BareListing(benchmark::State &state)
{
    const QString directory = Directory_With(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(List_Names(directory));
}

// Baseline: the listing shown in a plain list widget, laid out.
void BM_BareListWidget(benchmark::State &state)
{
    const QString directory = Directory_With(int(state.range(0)));
    QListWidget list;
    list.resize(200, 200);
    list.show();
    for (auto _ : state) {
        list.clear();
        list.addItems(List_Names(directory));
        QApplication::processEvents();
    }
}

// The picker: listing, sorting, items with icons and levels, laid out.
void BM_DirPickerOpen(benchmark::State &state)
{
    const QString directory = Directory_With(int(state.range(0)));
    ui::Directory_Picker picker;
    picker.resize(200, 200);
    picker.show();
    for (auto _ : state) {
        picker.Set_Path(directory);
        QApplication::processEvents();
    }
}

BENCHMARK(BM_BareListing)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareListWidget)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirPickerOpen)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
