// Reading a Kulmo.ini whose Database line is 10 MB long (goal: well under a second; the time
// grows with the line's length, not with its square).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "app/data/program_state.h"
#include "app/data/settings_file.h"
#include "tests/support/temp_folder.h"

namespace {

void BM_ReadSettingsWithALongLine(benchmark::State& state) {
    const auto length = static_cast<std::size_t>(state.range(0));
    TempFolder folder;
    const std::string path = folder.File("Kulmo.ini");
    {
        std::ofstream out(path, std::ios::binary);
        out << "[Kulmo_Optionen]\r\nLongitude=7.5\r\nDatabase=" << std::string(length, 'd')
            << "\r\nLattitude=48.5\r\n[End_Optionen]\r\n";
    }
    for (auto _ : state) {
        SiteSettings = DefaultSiteSettings;
        ReadSettingsFile(path.c_str());
        if (SatelliteDatabase->FileName.size() != length || SiteSettings.Latitude != 48.5) {
            state.SkipWithError("the file was not read as written");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(length));
}
BENCHMARK(BM_ReadSettingsWithALongLine)
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
