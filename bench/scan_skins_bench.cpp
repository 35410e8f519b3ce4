#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "skins/skin_files.h"

// Scan_Skins on 100,000 skins among 300,000 files, beside the least any
// scan must do: read the names of the directory, keep those ending in
// "2.bmp" (any case) and sort them the same way.
namespace {

constexpr int Skin_Count = 100000;

class Large_Skins_Dir
{
public:
    Large_Skins_Dir() : path_(std::filesystem::temp_directory_path() / "quarvel-scan-bench")
    {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directory(path_);
        const char *const other_suffixes[] = {"1.bmp", ".msk"};
        for (int skin = 0; skin < Skin_Count; ++skin) {
            // Mixed case, so that the order and the suffix test both fold.
            const std::string name = (skin % 2 ? "skin" : "Skin") + std::to_string(skin * 7919 % Skin_Count);
            Touch(name + (skin % 5 ? "2.bmp" : "2.BMP"));
            for (const char *suffix : other_suffixes)
                Touch(name + suffix);
        }
    }
    ~Large_Skins_Dir() { std::filesystem::remove_all(path_); }

    std::string Path() const { return path_.string(); }

private:
    void Touch(const std::string &name) const
    {
        if (std::FILE *file = std::fopen((path_ / name).c_str(), "wb"))
            std::fclose(file);
    }

    std::filesystem::path path_;
};

const Large_Skins_Dir &Skins_Dir()
{
    static const Large_Skins_Dir dir;
    return dir;
}

char Fold(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Ends_With_Bottom_Suffix(std::string_view name)
{
    constexpr std::string_view suffix = "2.bmp";
    return name.size() >= suffix.size()
        && std::equal(suffix.begin(), suffix.end(), name.end() - suffix.size(),
                      [](char s, char n) { return s == Fold(n); });
}

std::vector<std::string> Read_And_Sort_Names(const std::string &directory)
{
    std::vector<std::pair<std::string, std::string>> keyed;
    for (const auto &entry : std::filesystem::directory_iterator(directory)) {
        const std::string &path = entry.path().native();
        const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
        if (!Ends_With_Bottom_Suffix(name))
            continue;
        std::string key(name);
        std::transform(key.begin(), key.end(), key.begin(), Fold);
        keyed.emplace_back(std::move(key), std::string(name));
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::string> names;
    names.reserve(keyed.size());
    for (auto &pair : keyed)
        names.push_back(std::move(pair.second));
    return names;
}

void Baseline_Read_And_Sort(benchmark::State &state)
{
    const std::string directory = Skins_Dir().Path();
    for (auto _ : state)
        benchmark::DoNotOptimize(Read_And_Sort_Names(directory));
}

void Scan_Skins(benchmark::State &state)
{
    const std::string directory = Skins_Dir().Path();
    for (auto _ : state) {
        const auto catalogue = skins::Scan_Skins(directory);
        if (!catalogue || catalogue->size() != Skin_Count)
            state.SkipWithError("unexpected catalogue");
        benchmark::DoNotOptimize(catalogue);
    }
}

// The machine is shared: the fastest repetition is the least disturbed one.
double Fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

} // namespace

BENCHMARK(Baseline_Read_And_Sort)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(Scan_Skins)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

BENCHMARK_MAIN();
