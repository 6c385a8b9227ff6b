// Save and Load of a database of 10,000 satellites.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "app/data/satellite_database.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int SatelliteCount = 10000;

std::string SatelliteName(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "SAT-%05d", i);
    return name;
}

void Fill(Satellitendatenbank& database) {
    for (int i = 0; i < SatelliteCount; ++i) {
        const std::string name = SatelliteName(i);
        if (i % 10 == 0) {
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
    for (auto _ : state) {
        if (!database.Save()) {
            state.SkipWithError("Save failed");
            break;
        }
    }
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
    for (auto _ : state) {
        Satellitendatenbank database;
        database.Load(source.FileName.c_str());
        benchmark::DoNotOptimize(database.Satellites);
    }
    state.SetItemsProcessed(state.iterations() * SatelliteCount);
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
