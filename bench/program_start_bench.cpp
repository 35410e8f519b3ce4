// The real program started as a user starts it, under a private X server:
// the time from exec to its window mapped on the screen, beside a bare Qt
// window of the same size and title started the same way; and the peak
// memory of the whole process with 100,000 skins listed, beside the same
// program with five skins.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xlib.h>
#include <benchmark/benchmark.h>

#include "support/xvfb.h"

extern char **environ;

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// A program copied into a directory of its own, as it is installed, with
// the skins it is to list beside it.
class Program_Copy
{
public:
    Program_Copy(const std::string &program, const std::function<void(const fs::path &skins)> &fill_skins)
        : m_directory(fs::temp_directory_path() / ("quarvel-start-" + std::to_string(::getpid()) + "-"
                                                    + std::to_string(s_serial++)))
    {
        fs::create_directories(m_directory / "Skins");
        fs::copy_file(program, m_directory / fs::path(program).filename());
        m_program = (m_directory / fs::path(program).filename()).string();
        fill_skins(m_directory / "Skins");
    }
    ~Program_Copy()
    {
        std::error_code ignored;
        fs::remove_all(m_directory, ignored);
    }
    const std::string &program() const { return m_program; }

private:
    static inline int s_serial = 0;
    fs::path m_directory;
    std::string m_program;
};

struct Run {
    double seconds_to_map = 0; // exec to the window mapped
    long peak_kib = 0;         // the whole run's peak resident memory
};

// Starts the program on `display`, waits for its top-level window to map,
// lets it settle for `settle`, then ends it; nullopt when no window mapped.
std::optional<Run> Start_And_Wait(const std::string &program, const std::string &display,
                                  std::chrono::milliseconds settle)
{
    Display *x = XOpenDisplay(display.c_str());
    if (!x)
        return std::nullopt;
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    XSync(x, True);

    const std::string display_variable = "DISPLAY=" + display;
    char *const argv[] = {const_cast<char *>(program.c_str()), nullptr};
    char *const envp[] = {const_cast<char *>(display_variable.c_str()), const_cast<char *>("QT_QPA_PLATFORM=xcb"),
                          const_cast<char *>("HOME=/tmp"), nullptr};
    const Clock::time_point started = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp) != 0) {
        XCloseDisplay(x);
        return std::nullopt;
    }
    std::optional<Run> run;
    const Clock::time_point give_up = started + std::chrono::seconds(20);
    while (!run && Clock::now() < give_up) {
        while (!run && XPending(x)) {
            XEvent event;
            XNextEvent(x, &event);
            if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(x))
                run = Run{std::chrono::duration<double>(Clock::now() - started).count(), 0};
        }
        if (!run) {
            pollfd p{ConnectionNumber(x), POLLIN, 0};
            poll(&p, 1, 50);
        }
    }
    XCloseDisplay(x);
    std::this_thread::sleep_for(settle);
    ::kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (run)
        run->peak_kib = usage.ru_maxrss;
    return run;
}

const std::string &Display()
{
    static Xvfb server(1280, 1024);
    return server.display();
}

void Copy_Sample_Skins(const fs::path &skins)
{
    for (const fs::directory_entry &entry : fs::directory_iterator(QUARVEL_SAMPLE_SKINS))
        fs::copy_file(entry.path(), skins / entry.path().filename());
}

// The five sample skins, then `count` skins of an empty bottom picture each:
// listed, never shown.
std::function<void(const fs::path &)> Many_Skins(int count)
{
    return [count](const fs::path &skins) {
        Copy_Sample_Skins(skins);
        for (int n = 0; n < count; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "Skin_%06d2.bmp", n);
            std::ofstream(skins / name);
        }
    };
}

void Measure_Start(benchmark::State &state, const std::string &program,
                   const std::function<void(const fs::path &)> &fill_skins, std::chrono::milliseconds settle)
{
    if (Display().empty()) {
        state.SkipWithError("no Xvfb");
        return;
    }
    const Program_Copy copy(program, fill_skins);
    long peak = 0;
    for (auto _ : state) {
        const std::optional<Run> run = Start_And_Wait(copy.program(), Display(), settle);
        if (!run) {
            state.SkipWithError("the window did not show");
            return;
        }
        state.SetIterationTime(run->seconds_to_map);
        peak = std::max(peak, run->peak_kib);
    }
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
}

// Baseline: the bare window.
void BM_Bare_Window_Shown(benchmark::State &state)
{
    Measure_Start(state, QUARVEL_BARE_WINDOW, [](const fs::path &) {}, std::chrono::milliseconds(0));
}

// The program with its sample skins.
void BM_Program_Shown(benchmark::State &state)
{
    Measure_Start(state, QUARVEL_PROGRAM, Copy_Sample_Skins, std::chrono::milliseconds(0));
}

// Peak memory: the program left to list and paint its skins for a second.
void BM_Program_Peak_Memory_Five_Skins(benchmark::State &state)
{
    Measure_Start(state, QUARVEL_PROGRAM, Many_Skins(0), std::chrono::milliseconds(1000));
}

void BM_Program_Peak_Memory_100000_Skins(benchmark::State &state)
{
    Measure_Start(state, QUARVEL_PROGRAM, Many_Skins(100000), std::chrono::milliseconds(1000));
}

// Another build of the program, for a figure beside the one of this build:
// QUARVEL_PREVIOUS_PROGRAM=/path/to/quarvel runs the same cases on it.
const bool previous_registered = [] {
    const char *previous = std::getenv("QUARVEL_PREVIOUS_PROGRAM");
    if (!previous)
        return false;
    const std::string program = previous;
    benchmark::RegisterBenchmark("BM_Previous_Program_Shown",
                                 [program](benchmark::State &state) {
                                     Measure_Start(state, program, Copy_Sample_Skins, std::chrono::milliseconds(0));
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RegisterBenchmark("BM_Previous_Program_Peak_Memory_100000_Skins",
                                 [program](benchmark::State &state) {
                                     Measure_Start(state, program, Many_Skins(100000), std::chrono::milliseconds(1000));
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    return true;
}();

} // namespace

BENCHMARK(BM_Bare_Window_Shown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Program_Shown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Program_Peak_Memory_Five_Skins)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Program_Peak_Memory_100000_Skins)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
