// The real program as a user starts it, each case beside its baseline in the
// same run:
// - the time from exec to the window mapped on an X server, beside a
//   window of the same title and size holding the same kinds of controls,
//   started the same way;
// - the peak memory of the program once its window shows on a skins
//   directory of 100,000 skins, beside the same on the five sample skins;
// - the peak memory of the program shown on the sample skins while it
//   imports a zip of about 300 MB dropped on its window from another
//   program (drag_source), beside the same window idle.
// Each program runs from a program directory of its own (its settings and
// skins beside it), on a private Xvfb, and is stopped once measured.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <QPoint>
#include <QString>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "skins/skin_files.h"
#include "support/drag_source_posix.h"
#include "support/scratch_dir.h"
#include "support/window_input_posix.h"
#include "support/xdotool_posix.h"
#include "support/xvfb_posix.h"
// Last: Xlib defines Status and Bool as macros, which break the Qt headers
// that the project's headers include after it.
#include <X11/Xlib.h>

namespace fs = std::filesystem;

namespace {

constexpr int Large_Skin_Count = 100000;
constexpr int Map_Timeout_Ms = 30000;
// Time left to the program after its window maps before its memory is read:
// whatever it does right after showing (the first paint) counts too.
constexpr auto Settle_Time = std::chrono::milliseconds(700);
// The large pack: 64 skins whose three pictures are 1.6 MB of noise each,
// which deflate cannot shrink, so the zip is about 300 MB as the import
// reads it.
constexpr int Large_Pack_Skins = 64;
constexpr std::size_t Noise_Picture_Bytes = 1600 * 1024;
constexpr int Import_Timeout_Ms = 300000;
const QString Window_Title = QStringLiteral("Korvex Skins Mixer");
// The import's progress and its summary box carry the program's name.
const QString Box_Title = QStringLiteral("Quarvel");
// The drag source stands at the right of the screen, clear of the window.
const QPoint Source_Place(1100, 100);

using Clock = std::chrono::steady_clock;

// A private X server and a connection that hears of every top-level window
// that maps.
class Screen
{
public:
    Screen() : server_(1280, 1024)
    {
        if (server_.Running())
            display_ = XOpenDisplay(server_.Display().c_str());
        if (display_)
            XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    }
    ~Screen()
    {
        if (display_)
            XCloseDisplay(display_);
    }

    bool Ready() const { return display_ != nullptr; }
    const std::string &Name() const { return server_.Display(); }

    // Forgets the events of earlier programs.
    void Drain()
    {
        XSync(display_, False);
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
        }
    }

    // Waits for the next top-level window to map; false after the timeout.
    bool Wait_For_Map()
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(Map_Timeout_Ms);
        for (;;) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display_))
                    return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return false;
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            poll(&connection, 1, static_cast<int>(left.count()));
        }
    }

private:
    test_support::Xvfb server_;
    Display *display_ = nullptr;
};

Screen &Shared_Screen()
{
    static Screen screen;
    return screen;
}

// A program directory in the temporary directory holding a copy of the
// program and, when asked, a Skins/ directory.
class Program_Directory
{
public:
    explicit Program_Directory(const std::string &program)
        : program_(directory_.Path(fs::path(program).filename().string()))
    {
        fs::copy_file(program, program_);
    }

    std::string Skins() const { return directory_.Path("Skins"); }
    const std::string &Program() const { return program_; }

private:
    test_support::Scratch_Dir directory_;
    std::string program_;
};

void Copy_Sample_Skins(const std::string &skins)
{
    fs::copy(QUARVEL_SAMPLE_SKINS, skins, fs::copy_options::recursive);
}

// The first skin with every picture of the sample Classic skin, then empty
// bottom pictures for all the others.
void Make_Large_Skins(const std::string &skins)
{
    fs::create_directory(skins);
    for (const char *suffix : skins::Skin_Suffixes)
        fs::copy_file(std::string(QUARVEL_SAMPLE_SKINS) + "/Classic" + suffix, skins + "/Aaa" + suffix);
    char name[64];
    for (int n = 1; n < Large_Skin_Count; ++n) {
        std::snprintf(name, sizeof name, "/Skin_%06d2.bmp", n);
        std::ofstream(skins + name);
    }
}

pid_t Start(const std::string &program, const std::string &display)
{
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        // Its warnings (no runtime directory, say) are not the benchmark's output.
        const int null_fd = open("/dev/null", O_WRONLY);
        dup2(null_fd, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    return pid;
}

void Stop(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// The highest resident size of the process so far (VmHWM), in bytes.
double Peak_Resident_Bytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    double kilobytes = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> kilobytes;
            return kilobytes * 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// Times exec to the window mapped, once per iteration.
void Time_To_Window(benchmark::State &state, const std::string &program_directory_of)
{
    Screen &screen = Shared_Screen();
    if (!screen.Ready()) {
        state.SkipWithError("no X server");
        return;
    }
    Program_Directory directory(program_directory_of);
    Copy_Sample_Skins(directory.Skins());
    for (auto _ : state) {
        screen.Drain();
        const auto start = Clock::now();
        const pid_t pid = Start(directory.Program(), screen.Name());
        const bool shown = screen.Wait_For_Map();
        const auto end = Clock::now();
        Stop(pid);
        if (!shown) {
            state.SkipWithError("the window did not show");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

void BM_Quarvel_Shown(benchmark::State &state)
{
    Time_To_Window(state, QUARVEL_PROGRAM);
}

void BM_Controls_Window_Shown(benchmark::State &state)
{
    Time_To_Window(state, CONTROLS_WINDOW_PROGRAM);
}

// The peak memory, as a counter, of the program shown on `skins`.
void Peak_Memory(benchmark::State &state, void (*make_skins)(const std::string &))
{
    Screen &screen = Shared_Screen();
    if (!screen.Ready()) {
        state.SkipWithError("no X server");
        return;
    }
    Program_Directory directory(QUARVEL_PROGRAM);
    make_skins(directory.Skins());
    double peak = 0;
    for (auto _ : state) {
        screen.Drain();
        const pid_t pid = Start(directory.Program(), screen.Name());
        const bool shown = screen.Wait_For_Map();
        std::this_thread::sleep_for(Settle_Time);
        peak = Peak_Resident_Bytes(pid);
        Stop(pid);
        if (!shown) {
            state.SkipWithError("the window did not show");
            return;
        }
    }
    state.counters["peak_MB"] = peak / (1024 * 1024);
}

void BM_Peak_Memory_Sample_Skins(benchmark::State &state)
{
    Peak_Memory(state, Copy_Sample_Skins);
}

void BM_Peak_Memory_100000_Skins(benchmark::State &state)
{
    Peak_Memory(state, Make_Large_Skins);
}

void Write(const fs::path &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The large pack as a download holds it: its skins in a folder beside a
// readme, zipped by bsdtar. Made once per run in `scratch`.
std::string Make_Large_Pack(const test_support::Scratch_Dir &scratch)
{
    const fs::path folder = scratch.Path("pack/Pack");
    fs::create_directories(folder);
    std::mt19937 random(42);
    std::string noise(Noise_Picture_Bytes, '\0');
    for (int skin = 0; skin < Large_Pack_Skins; ++skin) {
        const std::string stem = (folder / ("Skin " + std::to_string(skin))).string();
        for (const char *suffix : {"1.bmp", "2.bmp", "3.bmp"}) {
            for (char &c : noise)
                c = static_cast<char>(random());
            Write(stem + suffix, noise);
        }
        Write(stem + ".ini", "[Skin]\r\nName=Skin " + std::to_string(skin) + "\r\n");
        Write(stem + ".msk", std::string(2000, 'T') + "\r\n" + std::string(2000, 'B') + "\r\n");
    }
    Write(folder / "readme.txt", "A pack of skins.\n");
    const std::string zip = scratch.Path("pack.zip");
    const std::string command = "bsdtar -a -cf '" + zip + "' -C '" + scratch.Path("pack") + "' Pack";
    if (std::system(command.c_str()) != 0)
        return {};
    fs::remove_all(scratch.Path("pack"));
    return zip;
}

// The files of the large pack's skins now in `skins`.
int Imported_Files(const std::string &skins)
{
    int count = 0;
    for (const fs::directory_entry &entry : fs::directory_iterator(skins))
        count += entry.path().filename().string().rfind("Skin ", 0) == 0;
    return count;
}

// The middle of the program's window on the screen.
QPoint Window_Middle(unsigned long window)
{
    int width = 0;
    int height = 0;
    for (const QString &line :
         test_support::Xdotool({"getwindowgeometry", "--shell", QString::number(window)}).output.split('\n')) {
        if (line.startsWith("WIDTH="))
            width = line.mid(6).toInt();
        else if (line.startsWith("HEIGHT="))
            height = line.mid(7).toInt();
    }
    return test_support::Window_Origin(window) + QPoint(width / 2, height / 2);
}

// Drops the pack on the window shown on the sample skins and waits for
// the import's summary: empty when it came, else what went wrong.
std::string Import_By_Drop(pid_t pid, const std::string &skins, const std::string &pack)
{
    const unsigned long window = test_support::Wait_For_Window(pid, Window_Title);
    if (window == 0)
        return "the window was not found";
    test_support::Drag_Source_Run source(QStringLiteral(QUARVEL_DRAG_SOURCE), Source_Place);
    if (!source.Start(QString::fromStdString(pack)))
        return "the drag source did not show";
    const std::string problem = test_support::Drag_To(source, Window_Middle(window));
    if (!problem.empty())
        return problem;
    const bool imported = test_support::Wait_Until(
        [&] {
            return Imported_Files(skins) == Large_Pack_Skins * static_cast<int>(skins::Skin_Suffixes.size())
                && test_support::Find_Window(pid, Box_Title) != 0;
        },
        Import_Timeout_Ms);
    return imported ? "" : "the import did not end with its skins in place";
}

// The peak memory of the program shown on the sample skins, idle and then
// through the import of the large pack dropped on it; the program and its
// skins are made anew for each iteration.
void BM_Peak_Memory_Import_300_MB(benchmark::State &state)
{
    Screen &screen = Shared_Screen();
    if (!screen.Ready()) {
        state.SkipWithError("no X server");
        return;
    }
    // xdotool and the drag source go to the private server.
    setenv("DISPLAY", screen.Name().c_str(), 1);
    test_support::Scratch_Dir scratch;
    const std::string pack = Make_Large_Pack(scratch);
    if (pack.empty()) {
        state.SkipWithError("bsdtar could not make the pack");
        return;
    }
    double idle = 0;
    double peak = 0;
    for (auto _ : state) {
        Program_Directory directory(QUARVEL_PROGRAM);
        Copy_Sample_Skins(directory.Skins());
        screen.Drain();
        const pid_t pid = Start(directory.Program(), screen.Name());
        const bool shown = screen.Wait_For_Map();
        std::this_thread::sleep_for(Settle_Time);
        idle = Peak_Resident_Bytes(pid);
        const std::string problem = shown ? Import_By_Drop(pid, directory.Skins(), pack) : "the window did not show";
        std::this_thread::sleep_for(Settle_Time);
        peak = Peak_Resident_Bytes(pid);
        Stop(pid);
        if (!problem.empty()) {
            state.SkipWithError(problem.c_str());
            return;
        }
    }
    state.counters["archive_MB"] = static_cast<double>(fs::file_size(pack)) / 1e6;
    state.counters["idle_MB"] = idle / (1024 * 1024);
    state.counters["peak_MB"] = peak / (1024 * 1024);
    state.counters["above_idle_MB"] = (peak - idle) / (1024 * 1024);
}

} // namespace

BENCHMARK(BM_Controls_Window_Shown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Quarvel_Shown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Peak_Memory_Sample_Skins)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Peak_Memory_100000_Skins)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Peak_Memory_Import_300_MB)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
