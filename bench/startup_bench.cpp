// Starting the window: constructing Skinner from its form and running
// Load, its start (settings, language, pickers, geometry, skin lists and
// preview) on a program directory with a small skins directory, beside a
// bare window of plain Qt widgets of the same count and kinds, placed alike,
// with no form, no pictures and no listing.
#include <algorithm>
#include <memory>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/support/face_pictures.h"
#include "ui/skinner.h"

namespace {

// A program directory whose Skins/ holds three skins with pictures of the
// usual sizes (354 x 170 and 354 x 458 pixels, 24-bit); no settings file, as
// at a first start.
QString Program_Directory()
{
    static QTemporaryDir program;
    static bool made = false;
    if (!made) {
        made = true;
        const QString skins = program.path() + "/Skins";
        QDir().mkdir(skins);
        const QStringList names{"Classic", "Forest", "Ocean"};
        for (int n = 0; n < names.size(); ++n) {
            bench_support::Write_Face_Pictures(skins, names[n], QColor(40 * n, 90, 160), QColor(160, 40 * n, 90));
            QFile msk(skins + "/" + names[n] + ".msk");
            msk.open(QIODevice::WriteOnly);
            msk.write("T display 21 31 312 46\r\nB key 10 10 40 30\r\n");
        }
    }
    return program.path();
}

// One control of the window as the bare window rebuilds it: the plain Qt
// class it is made of, its parent's index (-1: the window) and its place.
struct Bare_Control {
    QByteArray kind;
    int parent;
    QRect geometry;
};

// The first class of the control's ancestry that Qt itself provides.
QByteArray Qt_Kind_Of(const QWidget *control)
{
    for (const QMetaObject *meta = control->metaObject(); meta; meta = meta->superClass()) {
        const QByteArray name = meta->className();
        if (name.startsWith('Q'))
            return name;
    }
    return "QWidget";
}

struct Bare_Layout {
    QSize window_size;
    std::vector<Bare_Control> controls;
};

// The window's size and controls, read from one built window: every named
// widget below it, not the parts that Qt widgets make for themselves.
const Bare_Layout &Window_Layout()
{
    static const Bare_Layout layout = [] {
        Bare_Layout found;
        ui::Skinner window(Program_Directory().toStdString());
        found.window_size = window.size();
        QList<QWidget *> widgets;
        for (QWidget *widget : window.findChildren<QWidget *>()) {
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
                widgets.append(widget);
        }
        for (QWidget *widget : widgets) {
            const int parent = static_cast<int>(widgets.indexOf(widget->parentWidget()));
            found.controls.push_back({Qt_Kind_Of(widget), parent, widget->geometry()});
        }
        return found;
    }();
    return layout;
}

QWidget *Make_Bare(const QByteArray &kind, QWidget *parent)
{
    if (kind == "QLabel")
        return new QLabel(parent);
    if (kind == "QFrame")
        return new QFrame(parent);
    if (kind == "QListView")
        return new QListView(parent);
    if (kind == "QPushButton")
        return new QPushButton(parent);
    if (kind == "QRadioButton")
        return new QRadioButton(parent);
    if (kind == "QLineEdit")
        return new QLineEdit(parent);
    if (kind == "QComboBox")
        return new QComboBox(parent);
    return new QWidget(parent);
}

std::unique_ptr<QWidget> Bare_Window()
{
    auto window = std::make_unique<QWidget>();
    std::vector<QWidget *> made;
    for (const Bare_Control &control : Window_Layout().controls) {
        QWidget *parent = control.parent < 0 ? window.get() : made[control.parent];
        QWidget *widget = Make_Bare(control.kind, parent);
        widget->setGeometry(control.geometry);
        made.push_back(widget);
    }
    window->resize(Window_Layout().window_size);
    return window;
}

// Baseline: the same widgets, plain, placed; nothing loaded.
void BM_Bare_Window(benchmark::State &state)
{
    state.counters["controls"] = static_cast<double>(Window_Layout().controls.size());
    for (auto _ : state) {
        std::unique_ptr<QWidget> window = Bare_Window();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void BM_Skinner_Start(benchmark::State &state)
{
    const QString program = Program_Directory();
    for (auto _ : state) {
        auto window = std::make_unique<ui::Skinner>(program.toStdString());
        window->Start();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

// The machine is shared: the fastest repetition is the least disturbed one.
double Fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

BENCHMARK(BM_Bare_Window)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_Skinner_Start)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

} // namespace
