#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "skins/mix.h"

// Merge_Msk with a 1 MB .msk (the largest a real skin has) as both top and
// bottom (so each pass reads it whole), beside the floor of any merge: both
// sources read whole and a file of the result's size written once and
// flushed to disk; and beside the floor of a merge that can never leave a
// part of a file: the same, written unnamed and renamed in place, the
// directory flushed after the rename.
namespace {

constexpr std::size_t Msk_Size = 1024 * 1024;
constexpr std::size_t Buffer_Size = 256 * 1024;

class Real_Msk
{
public:
    Real_Msk() : dir_(std::filesystem::temp_directory_path() / "quarvel-merge-bench")
    {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directory(dir_);
        Write_Mixed_Lines();
        skins::Merge_Msk(Source(), Source(), Target());
        result_size_ = std::filesystem::file_size(Target());
    }
    ~Real_Msk() { std::filesystem::remove_all(dir_); }

    std::string Source() const { return (dir_ / "Big.msk").string(); }
    std::string Target() const { return (dir_ / "New.msk").string(); }
    std::size_t Result_Size() const { return result_size_; }

private:
    // Lines of 1 to 120 bytes tagged T, B or neither, mostly ended by
    // CR LF, some by a lone CR, some holding a lone LF.
    void Write_Mixed_Lines() const
    {
        static const char tags[] = {'T', 'B', 'x', 'T', 'B', 't', ' ', 'B'};
        std::FILE *file = std::fopen(Source().c_str(), "wb");
        if (!file)
            return;
        std::string line;
        unsigned seed = 12345;
        for (std::size_t written = 0; written < Msk_Size; written += line.size()) {
            seed = seed * 1103515245u + 12345u;
            line.assign(1, tags[seed % sizeof tags]);
            line.append((seed >> 8) % 120, static_cast<char>('a' + seed % 26));
            if (seed % 97 == 0)
                line += '\n';
            line += (seed % 13 == 0) ? "\r" : "\r\n";
            std::fwrite(line.data(), 1, line.size(), file);
        }
        std::fclose(file);
    }

    std::filesystem::path dir_;
    std::size_t result_size_ = 0;
};

const Real_Msk &Msk()
{
    static const Real_Msk msk;
    return msk;
}

void Read_Whole(const std::string &path, char *buffer)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd >= 0 && ::read(fd, buffer, Buffer_Size) > 0) {
    }
    if (fd >= 0)
        ::close(fd);
}

void Write_Once(const std::string &path, std::size_t size, const char *buffer)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    for (std::size_t left = size; fd >= 0 && left > 0;) {
        const ssize_t written = ::write(fd, buffer, std::min(left, Buffer_Size));
        if (written <= 0)
            break;
        left -= static_cast<std::size_t>(written);
    }
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The durable replacement of a file, done with nothing else around it.
void Replace_Once(const std::string &path, std::size_t size, const char *buffer)
{
    const std::string directory = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    for (std::size_t left = size; fd >= 0 && left > 0;) {
        const ssize_t written = ::write(fd, buffer, std::min(left, Buffer_Size));
        if (written <= 0)
            break;
        left -= static_cast<std::size_t>(written);
    }
    if (fd < 0)
        return;
    ::fsync(fd);
    const std::string temporary = directory + "/.bench.tmp";
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW);
    ::close(fd);
    ::rename(temporary.c_str(), path.c_str());
    const int directory_fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(directory_fd);
    ::close(directory_fd);
}

void Baseline_Read_Both_Write_Once(benchmark::State &state)
{
    const std::unique_ptr<char[]> buffer(new char[Buffer_Size]);
    for (auto _ : state) {
        Read_Whole(Msk().Source(), buffer.get());
        Read_Whole(Msk().Source(), buffer.get());
        Write_Once(Msk().Target(), Msk().Result_Size(), buffer.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Msk_Size));
}

void Baseline_Read_Both_Replace_Once(benchmark::State &state)
{
    const std::unique_ptr<char[]> buffer(new char[Buffer_Size]);
    for (auto _ : state) {
        Read_Whole(Msk().Source(), buffer.get());
        Read_Whole(Msk().Source(), buffer.get());
        Replace_Once(Msk().Target(), Msk().Result_Size(), buffer.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Msk_Size));
}

void Merge_Msk(benchmark::State &state)
{
    for (auto _ : state)
        skins::Merge_Msk(Msk().Source(), Msk().Source(), Msk().Target());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Msk_Size));
}

// The machine is shared: the fastest repetition is the least disturbed one.
double Fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

} // namespace

// Flushing to disk is waiting, not computing: the time column is wall time.
BENCHMARK(Baseline_Read_Both_Write_Once)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", Fastest);
BENCHMARK(Baseline_Read_Both_Replace_Once)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", Fastest);
BENCHMARK(Merge_Msk)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", Fastest);

BENCHMARK_MAIN();
