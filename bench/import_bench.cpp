#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// quarvel-mix import of an archive of 1,000 skins, beside bsdtar unpacking
// the same archive into an empty folder; and the peak memory of importing
// an archive of 300 MB, beside the same program listing an empty folder.
// Both run the real programs as processes, the way a user runs them.
extern char **environ;

namespace {

namespace fs = std::filesystem;

const fs::path Root = fs::temp_directory_path() / "quarvel-import-bench";

// A picture's bytes: runs of a few colours with noise, which deflate
// shrinks about as much as it shrinks a skin's drawn faces.
std::string Picture(std::mt19937 &random, std::size_t size)
{
    std::string bytes(size, '\0');
    char colour = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (random() % 64 == 0)
            colour = static_cast<char>(random());
        bytes[i] = random() % 8 == 0 ? static_cast<char>(random()) : colour;
    }
    return bytes;
}

void Write(const fs::path &path, const std::string &bytes)
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// Runs the program and waits for it: its exit status.
int Run(const std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        return -1;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The same through GNU time, which gives the program's own peak resident
// memory in kilobytes. The peak a process spawned from here reports itself
// would count this benchmark's memory too: Linux keeps the peak across exec,
// and the spawned child shares the parent's memory until then.
int Run_Measured(std::vector<std::string> arguments, long &peak_kb)
{
    const fs::path told = Root / "peak";
    arguments.insert(arguments.begin(), {"/usr/bin/time", "-f", "%M", "-o", told.string()});
    const int status = Run(arguments);
    peak_kb = 0;
    if (std::FILE *file = std::fopen(told.c_str(), "r")) {
        if (std::fscanf(file, "%ld", &peak_kb) != 1)
            peak_kb = 0;
        std::fclose(file);
    }
    return status;
}

// A zip made by bsdtar of `skins` skins whose pictures are `picture_bytes`
// each, in a folder beside a readme, as packs are shared.
fs::path Pack(const std::string &name, int skins, std::size_t picture_bytes, bool noise_only)
{
    const fs::path archive = Root / (name + ".zip");
    if (fs::exists(archive))
        return archive;
    const fs::path folder = Root / name / "Pack";
    fs::create_directories(folder);
    std::mt19937 random(42);
    for (int skin = 0; skin < skins; ++skin) {
        const std::string stem = (folder / ("Skin " + std::to_string(skin))).string();
        for (const char *suffix : {"1.bmp", "2.bmp", "3.bmp"}) {
            std::string bytes = Picture(random, picture_bytes);
            if (noise_only) {
                for (char &c : bytes)
                    c = static_cast<char>(random());
            }
            Write(stem + suffix, bytes);
        }
        Write(stem + ".ini", "[Skin]\r\nName=Skin " + std::to_string(skin) + "\r\n");
        Write(stem + ".msk", std::string(2000, 'T') + "\r\n" + std::string(2000, 'B') + "\r\n");
    }
    Write(folder / "readme.txt", "A pack of skins.\n");
    Run({"bsdtar", "-a", "-cf", archive.string(), "-C", (Root / name).string(), "Pack"});
    fs::remove_all(Root / name);
    return archive;
}

const fs::path &Thousand_Skins()
{
    static const fs::path archive = Pack("thousand", 1000, 20 * 1024, false);
    return archive;
}

fs::path Empty_Folder()
{
    const fs::path folder = Root / "into";
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void BM_Quarvel_Mix_Import_1000_Skins(benchmark::State &state)
{
    const fs::path archive = Thousand_Skins();
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path into = Empty_Folder();
        state.ResumeTiming();
        if (Run({QUARVEL_MIX, "import", into.string(), archive.string()}) != 0)
            state.SkipWithError("the import failed");
    }
    state.counters["MB"] = static_cast<double>(fs::file_size(archive)) / 1e6;
}

void BM_Bsdtar_Extract_1000_Skins(benchmark::State &state)
{
    const fs::path archive = Thousand_Skins();
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path into = Empty_Folder();
        state.ResumeTiming();
        if (Run({"bsdtar", "-xf", archive.string(), "-C", into.string()}) != 0)
            state.SkipWithError("bsdtar failed");
    }
}

// Pictures of noise, which deflate cannot shrink: the archive is about
// 300 MB on disk, as the import must read it.
void BM_Peak_Memory_Import_300_MB(benchmark::State &state)
{
    static const fs::path archive = Pack("large", 64, 1600 * 1024, true);
    long peak_kb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path into = Empty_Folder();
        state.ResumeTiming();
        if (Run_Measured({QUARVEL_MIX, "import", into.string(), archive.string()}, peak_kb) != 0)
            state.SkipWithError("the import failed");
    }
    state.counters["archive_MB"] = static_cast<double>(fs::file_size(archive)) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(peak_kb) / 1024;
}

void BM_Peak_Memory_List_Empty_Folder(benchmark::State &state)
{
    long peak_kb = 0;
    for (auto _ : state) {
        const fs::path into = Empty_Folder();
        if (Run_Measured({QUARVEL_MIX, "list", into.string()}, peak_kb) != 0)
            state.SkipWithError("the listing failed");
    }
    state.counters["peak_MB"] = static_cast<double>(peak_kb) / 1024;
}

BENCHMARK(BM_Quarvel_Mix_Import_1000_Skins)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Bsdtar_Extract_1000_Skins)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Peak_Memory_Import_300_MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Peak_Memory_List_Empty_Folder)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
