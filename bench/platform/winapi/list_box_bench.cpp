// 30,000 lines into a sorted list box of a dialog, as the satellite editor fills its list from
// a database of the public catalogue's size (goal: under 0.3 s), in the database's name order
// and in random order.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/winapi/dialogs/dialog.h"
#include "platform/winapi/styles.h"
#include "platform/winapi/windows/window.h"

namespace {

constexpr int kListId = 101;

const DialogControlTemplate kControls[] = {
    {"LISTBOX", "", kListId,
     WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 17, 27,
     99, 97},
};
const DialogTemplate kDialog = {
    4,      WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    6,      15,
    203,    218,
    "List", "MS Sans Serif",
    8,      kControls,
    1};

BOOL PlainProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// Names as a catalogue holds them: a few families with numbers, mixed letter case.
std::vector<std::string> Names(int count, bool shuffled) {
    const char* const families[] = {"STARLINK-", "COSMOS ", "NOAA ", "ao-", "OBJECT ", "Iridium "};
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%s%d", families[i % 6], i / 6);
        names.emplace_back(name);
    }
    if (shuffled)
        std::shuffle(names.begin(), names.end(), std::mt19937(20261230));
    else
        std::sort(names.begin(), names.end());  // byte order, as the database keeps them
    return names;
}

void BM_AddSorted(benchmark::State& state) {
    const std::vector<std::string> names =
        Names(static_cast<int>(state.range(0)), state.range(1) != 0);
    HWND dialog = CreateDialogIndirectParam(nullptr, &kDialog, nullptr, PlainProc, 0);
    if (dialog == nullptr) {
        state.SkipWithError("no dialog");
        return;
    }
    for (auto _ : state) {
        for (const std::string& name : names)
            SendDlgItemMessage(dialog, kListId, LB_ADDSTRING, 0, LPARAM(name.c_str()));
        state.PauseTiming();
        if (SendDlgItemMessage(dialog, kListId, LB_GETCOUNT, 0, 0) != LRESULT(names.size()))
            state.SkipWithError("lines lost");
        SendDlgItemMessage(dialog, kListId, LB_RESETCONTENT, 0, 0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    DestroyWindow(dialog);
}
BENCHMARK(BM_AddSorted)
    ->ArgNames({"lines", "shuffled"})
    ->Args({30000, 0})
    ->Args({30000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
