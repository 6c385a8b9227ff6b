// Save and Load of a database of 10,000 satellites, and Load of 100,000 satellites whose file
// holds them in random name order (goal: under 0.5 s).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "app/data/satellite_database.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int SatelliteCount = 10000;

// Zero padding makes alphabetical order match numerical order, so Fill adds names already sorted:
// SAT-00009 comes before SAT-00010.
std::string SatelliteName(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "SAT-%05d", i);
    return name;
}

void Fill(Satellitendatenbank& database) {
    for (int i = 0; i < SatelliteCount; ++i) {
        const std::string name = SatelliteName(i);
        if (i % 10 == 0) {
            // Every tenth satellite lands here, 1,000 in all; longitudes run from -180 to 179.64
            // at i = 9990.
            database.AddGeoSatellite(name.c_str(), -180.0 + i * 0.036);
        } else {
            database.AddOrbitSatellite(name.c_str(), 264.51782528 + i * 1e-3, 120.3456789, 233.7,
                                       57.12345, 0.7213456, 2.09701234, -1.1606e-05, 0, 1.2345e-4,
                                       123.45678901, 97);
        }
    }
    for (int i = 0; i < 100; ++i) {
        database.AddLocation(("LOC-" + std::to_string(i)).c_str(), 12.2, 51.2, 100);
    }
}

void BM_Save(benchmark::State& state) {
    TempFolder folder;
    Satellitendatenbank database;
    Fill(database);
    database.FileName = folder.File("bench.sdb");
    // The database is filled once, outside the timed loop; each pass saves the same content to the
    // same path.
    for (auto _ : state) {
        if (!database.Save()) {
            state.SkipWithError("Save failed");
            break;
        }
    }
    // The reported rate is satellites per second; the 100 locations are saved too but not counted.
    state.SetItemsProcessed(state.iterations() * SatelliteCount);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
    TempFolder folder;
    Satellitendatenbank source;
    Fill(source);
    source.FileName = folder.File("bench.sdb");
    if (!source.Save()) {
        state.SkipWithError("Save failed");
        return;
    }
    // The database is constructed and destroyed inside the timed loop, so both count towards the
    // result, whereas BM_LoadRandomOrder clears its records with the timer paused.
    for (auto _ : state) {
        Satellitendatenbank database;
        database.Load(source.FileName.c_str());
        benchmark::DoNotOptimize(database.Satellites);
    }
    state.SetItemsProcessed(state.iterations() * SatelliteCount);
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

// A .sdb file of count satellites in random name order, as a file written by hand or by
// another program may hold them; every tenth is geosynchronous.
void WriteRandomOrder(const std::string& path, int count) {
    std::vector<int> order(static_cast<std::size_t>(count));
    // Filling with 0 to count - 1 before shuffling makes each name occur exactly once; the fixed
    // seed repeats the same order on every run with the same standard library.
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(20261226));
    // Binary mode writes the \r\n line ends unchanged on every platform.
    std::ofstream out(path, std::ios::binary);
    out << "[Satellite-Database Version 1.0]\r\n\r\n[Satellites]\r\n";
    for (const int i : order) {
        out << "SAT-" << i << "\r\n";
        if (i % 10 == 0) {
            // The remainder keeps longitudes below 360: i = 370 gives "G 10.250".
            out << "G " << i % 360 << ".250\r\n";
        } else {
            out << "M 264.5178253 120.3456789 233.7 57.12345 0.7213456 2.09701234 -1.1606e-05 "
                   "0 0.00012345 123.456789 97 \r\n";
        }
    }
    // The stream closes when the function returns, so the file is complete before the caller loads
    // it.
    out << " \r\n[Locations]\r\nHOME\r\n12.200  51.200  100.000\r\n \r\n[End]\r\n";
}

void BM_LoadRandomOrder(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TempFolder folder;
    const std::string path = folder.File("random.sdb");
    WriteRandomOrder(path, count);
    for (auto _ : state) {
        Satellitendatenbank database;
        // Starting from a failure value means the run is reported as failed unless Load sets Read.
        LoadOutcome outcome = LoadOutcome::NotOpened;
        database.Load(path.c_str(), &outcome);
        if (outcome != LoadOutcome::Read) {
            state.SkipWithError("the file did not load");
            break;
        }
        benchmark::DoNotOptimize(database.Satellites);
        state.PauseTiming();  // freeing the records is not part of the load
        // Clearing while paused leaves no records for the destructor, which runs after timing
        // resumes.
        database.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
// The argument becomes state.range(0), the number of satellites written to the file.
BENCHMARK(BM_LoadRandomOrder)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
