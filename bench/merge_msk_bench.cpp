#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "skins/mix.h"

// Merge_Msk with a 200 MB .msk as both top and bottom (so each pass reads it
// whole), beside a plain buffered copy of the same file.
namespace {

constexpr std::size_t Msk_Size = 200u * 1024 * 1024;
constexpr std::size_t Copy_Buffer_Size = 256 * 1024;

class Large_Msk {
public:
    Large_Msk() : dir_(std::filesystem::temp_directory_path() / "quarvel-merge-bench")
    {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directory(dir_);
        Write_Mixed_Lines();
    }
    ~Large_Msk() { std::filesystem::remove_all(dir_); }

    std::string Source() const { return (dir_ / "Big.msk").string(); }
    std::string Target() const { return (dir_ / "New.msk").string(); }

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
};

const Large_Msk &Msk()
{
    static const Large_Msk msk;
    return msk;
}

void Copy_Buffered(const std::string &from_path, const std::string &to_path)
{
    std::FILE *from = std::fopen(from_path.c_str(), "rb");
    std::FILE *to = std::fopen(to_path.c_str(), "wb");
    std::vector<char> buffer(Copy_Buffer_Size);
    for (std::size_t read; from && to && (read = std::fread(buffer.data(), 1, buffer.size(), from)) > 0;)
        std::fwrite(buffer.data(), 1, read, to);
    if (to)
        std::fclose(to);
    if (from)
        std::fclose(from);
}

void Baseline_Buffered_Copy(benchmark::State &state)
{
    for (auto _ : state)
        Copy_Buffered(Msk().Source(), Msk().Target());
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

BENCHMARK(Baseline_Buffered_Copy)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(Merge_Msk)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

BENCHMARK_MAIN();
