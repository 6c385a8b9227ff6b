/*
 * Builds the two dials and the status lamps and passes new values to them. SetupWindow of a window
 * creates its chart page, the page callback creates the one graph on it, and the graph callback
 * defines the meter or the lamps and stores their handles in program-wide variables. The Update
 * functions reach the charts through these handles, not through the page. Each window also holds a
 * reference to its slot in DisplayWindowState, which it empties when it is destroyed.
 */
#include "app/display/display_windows.h"

#include "platform/winapi/drawing/device_context.h"
#include "resources/resource_ids.h"

namespace {

constexpr int BoldText = 1;
constexpr int PageKeepsAspect = 8;  // page mode
constexpr int PageFillsParent = 0;  // position mode
constexpr int RaisedPanel = 1;

// clang-format off
constexpr DisplayPlacement AzimutPlace    {0,   0,   250, 250};
constexpr DisplayPlacement ElevationPlace {250, 0,   250, 250};
constexpr DisplayPlacement StatusPlace    {0,   250, 400, 100};
// clang-format on

QCGRAPHDESC* CreateDisplayGraph(QCPAGEDESC* page, QCGRAPHCALLBACK callback) {
    return CreateChartGraph(page, callback, 0.0, 0.0, 0.999, 0.999, QC_LIGHT_GREY, QC_GREY, 1);
}

// The steps both dials share before their meter.
int PrepareDial(QCGRAPHDESC* graph, HDC hdc, const char* dataSetName) {
    WGRAISEGRAPH(graph, RaisedPanel);
    const int dataSet = WRDEFINEDYNDATASET(dataSetName, 1, "DEG", nullptr, 0);
    WGSETTEXTBYNAME(QC_BLACK, "Arial", 8, BoldText);
    WGSETLINESTYLE(graph, hdc, 0, 1, QC_BLACK);
    return dataSet;
}

}  // namespace

// Only stores what SetupWindow and Create use later; no window exists yet. The slot is left alone
// here and filled by the command once Create has succeeded.
template <class Window>
DisplayWindow<Window>::DisplayWindow(TWindow* parent, const char* title,
                                     const DisplayPlacement& placement, const char* pageName,
                                     QCPAGECALLBACK pageCallback, DisplayWindowSlot<Window>& slot)
    : TFrameWindow(parent, title, nullptr, false, nullptr),
      Page(nullptr),
      pageName_(pageName),
      pageCallback_(pageCallback),
      slot_(slot) {
    Attr.Style = DisplayWindowStyle;
    Attr.X = placement.x;
    Attr.Y = placement.y;
    Attr.W = placement.width;
    Attr.H = placement.height;
}

template <class Window>
DisplayWindow<Window>::~DisplayWindow() {
    // For a StatusWin the derived destructor has already run, so the lamp handles are cleared
    // before the window goes.
    if (IsWindow()) Destroy();
    // An empty slot has a null Object and the state not created, so the next Window command makes
    // a new window.
    slot_ = {};
}

template <class Window>
void DisplayWindow<Window>::SetupWindow() {
    TWindow::SetupWindow();
    SetIcon(nullptr, IDI_STARTUP);  // icon 1, shown while minimised
    // The page needs this window's handle as its parent, so it is created here and not in the
    // constructor.
    Page = CreateChartPage(pageName_, GetHandle(), GetModule()->GetInstance(), "Simulator",
                           pageCallback_, nullptr, QC_GREY, PageKeepsAspect, DisplayPageStyle,
                           PageFillsParent, 0, 0, 0, 0);
}

// The template's bodies stand in this file, so these lines generate the code that the extern
// template lines of the header promise to other units.
template class DisplayWindow<AzimutWin>;
template class DisplayWindow<ElevWin>;
template class DisplayWindow<StatusWin>;

AzimutWin::AzimutWin(TWindow* parent, const char* title)
    : DisplayWindow(parent, title, AzimutPlace, "PAGE2", AzimutPageCallback,
                    DisplayWindowState.Azimut) {}

ElevWin::ElevWin(TWindow* parent, const char* title)
    : DisplayWindow(parent, title, ElevationPlace, "PAGE3", ElevationPageCallback,
                    DisplayWindowState.Elevation) {}

// With ShownStatus at 0, the first update changes exactly the lamps whose bits are set.
StatusWin::StatusWin(TWindow* parent, const char* title)
    : DisplayWindow(parent, title, StatusPlace, "PAGE1", StatusPageCallback,
                    DisplayWindowState.Status),
      ShownStatus(0) {}

StatusWin::~StatusWin() {
    // The lamps go with the page; their handles must not reach a later window.
    StatusLedGraph = nullptr;
    StatusLeds.fill(0);
}

void AzimutPageCallback(QCPAGEDESC* page) { CreateDisplayGraph(page, BuildAzimutMeter); }

void ElevationPageCallback(QCPAGEDESC* page) { CreateDisplayGraph(page, BuildElevationMeter); }

void StatusPageCallback(QCPAGEDESC* page) {
    // The graph is kept because changing a lamp needs both the graph and the lamp's handle; a dial
    // is updated by its data set alone.
    StatusLedGraph = CreateDisplayGraph(page, BuildStatusLeds);
}

void BuildElevationMeter(QCGRAPHDESC* graph, HDC hdc) {
    // The meter is attached to the data set, so PrepareDial must come first. The stored handle
    // also opens the way for UpdateElevationMeter.
    ElevationDataSet = PrepareDial(graph, hdc, "HData1");
    WRSETARCMETER(graph, ElevationDataSet, 0, 0.0, 90.0, 0.0, 0.8, 0.8, 0.8, 90, -180, QC_BLACK,
                  QC_WHITE, 0.3, 0.12, 22.5, 4, 4, 1, 1, 2, 1, 1, 0, 0.0, nullptr);
}

void BuildAzimutMeter(QCGRAPHDESC* graph, HDC hdc) {
    AzimutDataSet = PrepareDial(graph, hdc, "hData2");
    WRSETARCMETER(graph, AzimutDataSet, 0, 0.0, 360.0, 0.0, 0.5, 0.5, 0.48, 90, 450, QC_BLACK,
                  QC_NO_COLOUR, 0.08, 0.14, 45.0, 5, 0, 0, 1, 2, 1, 1, 0, 0.0, nullptr);
}

void BuildStatusLeds(QCGRAPHDESC* graph, HDC hdc) {
    WGRAISEGRAPH(graph, RaisedPanel);
    double x = 0.1;
    for (int k = 0; k < 8; ++k) {
        // Bits count down as x grows: k = 0 places bits 7 and 15 at x = 0.1, k = 7 places bits 0
        // and 8 at 0.1 + 7 * 0.11 = 0.87. The low byte has 0.4 as its second coordinate, the high
        // byte 0.8.
        StatusLeds[7 - k] = WRSETLEDCONTROL(graph, x, 0.4, 0.04, WGGETRGBCOLOR(QC_LIGHT_GREY),
                                            QC_LIGHT_GREEN, QC_LIGHT_GREY);
        StatusLeds[15 - k] = WRSETLEDCONTROL(graph, x, 0.8, 0.04, WGGETRGBCOLOR(QC_LIGHT_GREY),
                                             QC_LIGHT_GREEN, QC_LIGHT_GREY);
        x += 0.11;
    }
    WGSETTEXTBYNAME(QC_BLACK, "Arial", 7, BoldText);
    WGTEXTNORM(graph, hdc, "M     E", 0.95, 0.6, TA_BASELINE | TA_CENTER, 900);
}

void UpdateAzimutMeter(AzimutWin* /*window*/, double degrees) {
    // Until BuildAzimutMeter has stored a handle, values are dropped; the test is on the handle,
    // not on the window.
    if (AzimutDataSet != 0) WRUPDATEDATA(AzimutDataSet, &degrees, nullptr);
}

void UpdateElevationMeter(ElevWin* /*window*/, double degrees) {
    if (ElevationDataSet != 0) WRUPDATEDATA(ElevationDataSet, &degrees, nullptr);
}

void UpdateStatusLeds(StatusWin* window, std::uint16_t status) {
    // The slot's Object is null until the window has been created; a status that comes earlier is
    // dropped.
    if (!window) return;
    for (int i = 0; i < 8; ++i) {
        const unsigned low = 1u << i, high = 1u << (i + 8);
        // The XOR leaves the bits that changed: from 0x0001 to 0x0101 it gives 0x0100, so only
        // StatusLeds[8] is touched.
        if ((status ^ window->ShownStatus) & low)
            WRCHANGEBUTTONSTATE(StatusLedGraph, StatusLeds[i], 0);
        if ((status ^ window->ShownStatus) & high)
            WRCHANGEBUTTONSTATE(StatusLedGraph, StatusLeds[i + 8], 0);
    }
    // This is the base of the next comparison; without it the next call would pick the wrong
    // lamps.
    window->ShownStatus = status;
}

void UpdateAzimutMeter(double degrees) {
    UpdateAzimutMeter(DisplayWindowState.Azimut.Object, degrees);
}

void UpdateElevationMeter(double degrees) {
    UpdateElevationMeter(DisplayWindowState.Elevation.Object, degrees);
}

void UpdateStatusLeds(std::uint16_t status) {
    UpdateStatusLeds(DisplayWindowState.Status.Object, status);
}
