#pragma once

#include <QString>
#include <QTemporaryDir>

#include "ui/skinner.h"

namespace bench_support {

inline constexpr int Large_Skin_Count = 100000;

// A skins directory of Large_Skin_Count skins, made once per process: the
// first skin ("Aaa") with real pictures of the usual sizes, then empty bottom
// pictures named Skin_000001 and on.
QString Large_Skins_Directory();

// A shown window on the large directory, its lists filled.
struct Window_On_Large_Directory {
    QTemporaryDir program;
    ui::Skinner window{program.path().toStdString()};

    Window_On_Large_Directory();
};

} // namespace bench_support
