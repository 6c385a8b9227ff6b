// ORBITPOSITION as the program calls it: the visible-satellites list (many element sets, each
// once per list) and the schedule (one element set, moments 30 s apart).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/elements/elements.h"
#include "tests/platform/elements/two_line_columns.h"

namespace {

struct Moment {
    int16_t year, month, day, hour, minute, second;
};

constexpr double siteLongitude = 12.2, siteLatitude = 51.2, siteAltitude = 100.0;
constexpr int16_t utcOffset = -1;

const double* Call(const elements::MeanElements& e, const Moment& m) {
    return ORBITPOSITION(e.meanAnomaly, e.rightAscension, e.argumentOfPerigee, e.inclination,
                         e.eccentricity, e.meanMotion, e.decay, e.ballisticCoefficient, e.bstar,
                         static_cast<int16_t>(e.epochYear), e.epochDay, m.year, m.month, m.day,
                         m.hour, m.minute, m.second, siteLongitude, siteLatitude, siteAltitude,
                         utcOffset);
}

// 1,000 different element sets: the real sets of the reference file (low, medium, highly
// eccentric and geostationary orbits), each repeated at other mean anomalies.
std::vector<elements::MeanElements> MixedSets() {
    std::ifstream in(elements_test::FixturePath("azel-reference.csv"));
    std::vector<elements::MeanElements> real;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        const auto fields = elements_test::SplitCsv(line);
        if (fields.size() == 15) real.push_back(elements_test::ParseTwoLines(fields[1], fields[2]));
    }
    std::vector<elements::MeanElements> sets;
    for (int copy = 0; sets.size() < 1000 && !real.empty(); ++copy)
        for (const auto& e : real) {
            if (sets.size() == 1000) break;
            elements::MeanElements varied = e;
            varied.meanAnomaly += copy * 37.0;
            sets.push_back(varied);
        }
    return sets;
}

// Every set once per pass, as when the list is filled; the library has seen the sets before.
void BM_VisibleSatellitesList(benchmark::State& state) {
    const auto sets = MixedSets();
    if (sets.size() != 1000) {
        state.SkipWithError("reference sets missing");
        return;
    }
    const Moment now{2018, 1, 21, 13, 0, 0};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Call(sets[i], now));
        if (++i == sets.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_VisibleSatellitesList);

// Element sets the library has not seen: every call sets up the model.
void BM_FirstCallOfAnElementSet(benchmark::State& state) {
    auto sets = MixedSets();
    if (sets.empty()) {
        state.SkipWithError("reference sets missing");
        return;
    }
    const Moment now{2018, 1, 21, 13, 0, 0};
    std::size_t i = 0;
    double shift = 0.0;
    for (auto _ : state) {
        elements::MeanElements e = sets[i];
        e.decay += shift;  // unused by the model, but part of the key
        benchmark::DoNotOptimize(Call(e, now));
        if (++i == sets.size()) {
            i = 0;
            shift += 1e-12;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FirstCallOfAnElementSet);

// One element set, moments 30 s apart, as the schedule is computed.
void Schedule(benchmark::State& state, const elements::MeanElements& e, Moment start) {
    Moment m = start;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Call(e, m));
        if ((m.second += 30) >= 60) {
            m.second -= 60;
            if (++m.minute == 60) {
                m.minute = 0;
                if (++m.hour == 24) m = start;
            }
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ScheduleDeepSpace(benchmark::State& state) {
    // The program's default element set: mean motion 2.06 rev/day, eccentricity 0.6.
    const elements::MeanElements e{2.95,     227.15, 345.59, 26.4, 0.59823,   2.058825,
                                   -2.3e-06, 0.0,    0.0,    96,   25.6777196};
    Schedule(state, e, {1996, 1, 26, 0, 0, 0});
}
BENCHMARK(BM_ScheduleDeepSpace);

void BM_ScheduleLowOrbit(benchmark::State& state) {
    const elements::MeanElements e = elements_test::ParseTwoLines(
        "1 33591U 09005A   18020.91958580  .00000107  00000-0  83477-4 0  9992",
        "2 33591  99.1238 356.1693 0014450  24.0615 336.1228 14.12247534461122");
    Schedule(state, e, {2018, 1, 21, 0, 0, 0});
}
BENCHMARK(BM_ScheduleLowOrbit);

}  // namespace

BENCHMARK_MAIN();
