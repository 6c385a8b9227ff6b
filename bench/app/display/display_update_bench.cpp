// The display refresh of the timer: one value to each dial and the status word to the lamps,
// on live windows (headless), as every fourth tick does.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/display/window_commands.h"

namespace {

TWindow* Client = nullptr;

void UpdateAzimuth(benchmark::State& state) {
    double degrees = 0;
    for (auto _ : state) {
        UpdateAzimutMeter(DisplayWindowState.Azimut.Object, degrees);
        degrees = degrees >= 370 ? 0 : degrees + 1.5;
    }
}
BENCHMARK(UpdateAzimuth);

void UpdateElevation(benchmark::State& state) {
    double degrees = 0;
    for (auto _ : state) {
        UpdateElevationMeter(DisplayWindowState.Elevation.Object, degrees);
        degrees = degrees >= 90 ? 0 : degrees + 0.5;
    }
}
BENCHMARK(UpdateElevation);

// Every lamp changes on each call, or none does.
void UpdateLamps(benchmark::State& state) {
    const bool changing = state.range(0) != 0;
    std::uint16_t word = 0x00A9;
    for (auto _ : state) {
        UpdateStatusLeds(DisplayWindowState.Status.Object, word);
        if (changing) word = static_cast<std::uint16_t>(~word);
    }
}
BENCHMARK(UpdateLamps)->Arg(1)->Arg(0);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Client = new TWindow(nullptr, "client");
    Client->Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    Client->Attr.W = 560;
    Client->Attr.H = 420;
    Client->Create();
    CmToggleAzimutWindow(Client);
    CmToggleElevationWindow(Client);
    CmToggleStatusWindow(Client);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Client;
    return 0;
}
