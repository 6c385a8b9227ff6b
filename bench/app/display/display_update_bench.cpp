// The display refresh of the timer: one value to each dial and the status word to the lamps,
// on live windows (headless), as every fourth tick does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdint>

#include "app/display/window_commands.h"

namespace {

TWindow* Client = nullptr;

// A dial swept from 0 to its top and round again, a step a call.
void UpdateDial(benchmark::State& state, void (*update)(double), double top, double step) {
    double degrees = 0;
    for (auto _ : state) {
        update(degrees);
        degrees = degrees >= top ? 0 : degrees + step;
    }
}
BENCHMARK_CAPTURE(UpdateDial, Azimuth, UpdateAzimutMeter, 370.0, 1.5);
BENCHMARK_CAPTURE(UpdateDial, Elevation, UpdateElevationMeter, 90.0, 0.5);

// Every lamp changes on each call, or none does.
void UpdateLamps(benchmark::State& state) {
    const bool changing = state.range(0) != 0;
    std::uint16_t word = 0x00A9;
    for (auto _ : state) {
        UpdateStatusLeds(word);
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
