// Importing element files.
//
// BM_ImportCatalogue: 30,000 two-line sets, names in no order, into an empty database, as an
// import of the public catalogue (goal: under 0.3 s).
//
// BM_ImportPeakMemory: a 100 MB element file (goal: a peak under 64 MB above the memory the
// program holds without the import's reading). Its counters, in MB:
//   heap_peak_above  the highest heap in use during the import, above the larger of the heap in
//                    use before and after it (after: the satellites the import added)
//   heap_added       the heap the database holds afterwards for the satellites added
//   rss_peak_above   the same as heap_peak_above for the resident memory of the process
// Argument 0: the sets carry 1,000 names again and again, each later set replacing the one
// before (the database stays small); 1: every set has a name of its own.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "app/data/element_import.h"
#include "tests/support/temp_folder.h"

// ---------------------------------------------------------------- heap in use

namespace {

std::atomic<std::size_t> heapInUse{0};
std::atomic<std::size_t> heapPeak{0};

void* Counted(void* block) {
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    const std::size_t now = heapInUse += malloc_usable_size(block);
    std::size_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return block;
}

void Uncounted(void* block) {
    if (block != nullptr) {
        heapInUse -= malloc_usable_size(block);
        std::free(block);
    }
}

}  // namespace

void* operator new(std::size_t size) { return Counted(std::malloc(size == 0 ? 1 : size)); }
void* operator new[](std::size_t size) { return Counted(std::malloc(size == 0 ? 1 : size)); }
void* operator new(std::size_t size, std::align_val_t align) {
    return Counted(std::aligned_alloc(static_cast<std::size_t>(align),
                                      (size + static_cast<std::size_t>(align) - 1) /
                                          static_cast<std::size_t>(align) *
                                          static_cast<std::size_t>(align)));
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
void operator delete(void* block) noexcept { Uncounted(block); }
void operator delete[](void* block) noexcept { Uncounted(block); }
void operator delete(void* block, std::size_t) noexcept { Uncounted(block); }
void operator delete[](void* block, std::size_t) noexcept { Uncounted(block); }
void operator delete(void* block, std::align_val_t) noexcept { Uncounted(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Uncounted(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { Uncounted(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { Uncounted(block); }

namespace {

// ---------------------------------------------------------------- resident memory

// Starts a new peak of the resident memory (VmHWM) at what is resident now.
void ResetResidentPeak() {
    if (std::FILE* file = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", file);
        std::fclose(file);
    }
}

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM").
double StatusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::atof(line.c_str() + std::string(field).size() + 1) * 1024.0;
        }
    }
    return 0.0;
}

// ---------------------------------------------------------------- element files

const char* const Line1 = "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927";
const char* const Line2 = "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537";

void WriteTwoLineSets(std::ofstream& out, int name) {
    out << "SAT-" << name << "\n" << Line1 << "\n" << Line2 << "\n";
}

void WriteAmsatSet(std::ofstream& out, int name) {
    out << "Satellite: SAT-" << name
        << "\nCatalog number:  19216\nEpoch time:      95120.84567678\nElement set:     123\n"
           "Inclination:       57.4150 deg\nRA of node:       212.6880 deg\n"
           "Eccentricity:    0.7217000\nArg of perigee:   335.3100 deg\n"
           "Mean anomaly:       5.4300 deg\nMean motion:    2.09716030 rev/day\n"
           "Decay rate:      -1.1e-07 rev/day^2\nEpoch rev:        5210\n\n";
}

enum Format { TwoLine, Amsat };

// Writes sets until the file holds at least bytes; names count up, or repeat after 1,000.
void WriteElementFile(const std::string& path, Format format, std::size_t bytes, bool distinct) {
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; static_cast<std::size_t>(out.tellp()) < bytes; ++i) {
        const int name = distinct ? i : i % 1000;
        format == TwoLine ? WriteTwoLineSets(out, name) : WriteAmsatSet(out, name);
    }
}

ImportResult Import(Format format, Satellitendatenbank& database, const std::string& path) {
    const auto replace = [](const char*) { return true; };
    return format == TwoLine ? ImportTwoLineFile(database, path, replace)
                             : ImportAmsatFile(database, path, replace);
}

void BM_ImportCatalogue(benchmark::State& state) {
    constexpr int Sets = 30000;
    TempFolder folder;
    const std::string path = folder.File("catalogue.txt");
    {
        std::vector<int> names(Sets);
        std::iota(names.begin(), names.end(), 0);
        std::shuffle(names.begin(), names.end(), std::mt19937(30000));
        std::ofstream out(path, std::ios::binary);
        for (const int name : names) {
            WriteTwoLineSets(out, name);
        }
    }
    for (auto _ : state) {
        Satellitendatenbank database;
        Import(TwoLine, database, path);
        benchmark::DoNotOptimize(database.Satellites);
        state.PauseTiming();
        database.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Sets);
}
BENCHMARK(BM_ImportCatalogue)->Unit(benchmark::kMillisecond);

void BM_ImportPeakMemory(benchmark::State& state, Format format) {
    const bool distinct = state.range(0) != 0;
    TempFolder folder;
    const std::string path = folder.File("big.txt");
    WriteElementFile(path, format, std::size_t{100} << 20, distinct);
    for (auto _ : state) {
        Satellitendatenbank database;
        const std::size_t before = heapInUse;
        heapPeak = before;
        ResetResidentPeak();
        const double residentBefore = StatusBytes("VmRSS");
        const ImportResult result = Import(format, database, path);
        const std::size_t after = heapInUse;
        const double residentAfter = StatusBytes("VmRSS");
        const double residentPeak = StatusBytes("VmHWM");
        if (!result.Opened || result.ReadFailed) {
            state.SkipWithError("the file could not be read");
            break;
        }
        constexpr double MB = 1e6;
        state.counters["heap_peak_above"] =
            static_cast<double>(heapPeak - std::max(before, after)) / MB;
        state.counters["heap_added"] = static_cast<double>(after - before) / MB;
        state.counters["rss_peak_above"] =
            (residentPeak - std::max(residentBefore, residentAfter)) / MB;
        state.counters["file"] = static_cast<double>(std::filesystem::file_size(path)) / MB;
        state.PauseTiming();
        database.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_ImportPeakMemory, TwoLine, TwoLine)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImportPeakMemory, Amsat, Amsat)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
