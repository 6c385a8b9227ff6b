#include "app/display/display_windows.h"

#include "app/shell/shell_state.h"
#include "platform/winapi/device_context.h"

int AzimutDataSet = 0;
int ElevationDataSet = 0;
QCGRAPHDESC* StatusLedGraph = nullptr;
std::array<int, 16> StatusLeds{};

namespace {

constexpr int GreyIndex = 8;
constexpr int LightGreyIndex = 7;
constexpr int LightGreenIndex = 10;
constexpr int BlackIndex = 0;
constexpr int WhiteIndex = 15;
constexpr int BoldText = 1;
constexpr int PageMode = 8;

struct Placement {
    int x, y, w, h;
};
constexpr Placement AzimutPlace{0, 0, 250, 250};
constexpr Placement ElevationPlace{250, 0, 250, 250};
constexpr Placement StatusPlace{0, 250, 400, 100};

void SetAttributes(TWindow& w, const Placement& at) {
    w.Attr.Style = DisplayWindowStyle;
    w.Attr.X = at.x;
    w.Attr.Y = at.y;
    w.Attr.W = at.w;
    w.Attr.H = at.h;
}

QCPAGEDESC* CreateDisplayPage(TFrameWindow& w, const char* pageName, QCPAGECALLBACK callback) {
    return CreateChartPage(pageName, w.GetHandle(), w.GetModule()->GetInstance(), "Simulator",
                           callback, nullptr, GreyIndex, PageMode, DisplayPageStyle, 0, 0, 0, 0, 0);
}

QCGRAPHDESC* CreateDisplayGraph(QCPAGEDESC* page, QCGRAPHCALLBACK callback) {
    return CreateChartGraph(page, callback, 0.0, 0.0, 0.999, 0.999, LightGreyIndex, GreyIndex, 1);
}

// The steps both dials share before their meter.
int PrepareDial(QCGRAPHDESC* graph, HDC hdc, const char* dataSetName) {
    WGRAISEGRAPH(graph, 1);
    const int dataSet = WRDEFINEDYNDATASET(dataSetName, 1, "DEG", nullptr, 0);
    WGSETTEXTBYNAME(BlackIndex, "Arial", 8, BoldText);
    WGSETLINESTYLE(graph, hdc, 0, 1, BlackIndex);
    return dataSet;
}

}  // namespace

AzimutWin::AzimutWin(TWindow* parent, const char* title)
    : TFrameWindow(parent, title, nullptr, false, nullptr), Page(nullptr) {
    SetAttributes(*this, AzimutPlace);
}

AzimutWin::~AzimutWin() {
    if (IsWindow()) Destroy();
    DisplayWindowState.Azimut.State = DisplayNotCreated;
    if (DisplayWindowState.Azimut.Object == this) DisplayWindowState.Azimut.Object = nullptr;
}

void AzimutWin::SetupWindow() {
    TWindow::SetupWindow();
    SetIcon(nullptr, 1);
    Page = CreateDisplayPage(*this, "PAGE2", AzimutPageCallback);
}

ElevWin::ElevWin(TWindow* parent, const char* title)
    : TFrameWindow(parent, title, nullptr, false, nullptr), Page(nullptr) {
    SetAttributes(*this, ElevationPlace);
}

ElevWin::~ElevWin() {
    if (IsWindow()) Destroy();
    DisplayWindowState.Elevation.State = DisplayNotCreated;
    if (DisplayWindowState.Elevation.Object == this) DisplayWindowState.Elevation.Object = nullptr;
}

void ElevWin::SetupWindow() {
    TWindow::SetupWindow();
    SetIcon(nullptr, 1);
    Page = CreateDisplayPage(*this, "PAGE3", ElevationPageCallback);
}

StatusWin::StatusWin(TWindow* parent, const char* title)
    : TFrameWindow(parent, title, nullptr, false, nullptr), Page(nullptr), ShownStatus(0) {
    SetAttributes(*this, StatusPlace);
}

StatusWin::~StatusWin() {
    if (IsWindow()) Destroy();
    // The lamps went with the page; their handles must not reach a later window.
    StatusLedGraph = nullptr;
    StatusLeds.fill(0);
    DisplayWindowState.Status.State = DisplayNotCreated;
    if (DisplayWindowState.Status.Object == this) DisplayWindowState.Status.Object = nullptr;
}

void StatusWin::SetupWindow() {
    TWindow::SetupWindow();
    SetIcon(nullptr, 1);
    Page = CreateDisplayPage(*this, "PAGE1", StatusPageCallback);
}

void AzimutPageCallback(QCPAGEDESC* page) { CreateDisplayGraph(page, BuildAzimutMeter); }

void ElevationPageCallback(QCPAGEDESC* page) { CreateDisplayGraph(page, BuildElevationMeter); }

void StatusPageCallback(QCPAGEDESC* page) {
    StatusLedGraph = CreateDisplayGraph(page, BuildStatusLeds);
}

void BuildElevationMeter(QCGRAPHDESC* graph, HDC hdc) {
    ElevationDataSet = PrepareDial(graph, hdc, "HData1");
    WRSETARCMETER(graph, ElevationDataSet, 0, 0.0, 90.0, 0.0, 0.8, 0.8, 0.8, 90, -180, BlackIndex,
                  WhiteIndex, 0.3, 0.12, 22.5, 4, 4, 1, 1, 2, 1, 1, 0, 0.0, nullptr);
}

void BuildAzimutMeter(QCGRAPHDESC* graph, HDC hdc) {
    AzimutDataSet = PrepareDial(graph, hdc, "hData2");
    WRSETARCMETER(graph, AzimutDataSet, 0, 0.0, 360.0, 0.0, 0.5, 0.5, 0.48, 90, 450, BlackIndex, -1,
                  0.08, 0.14, 45.0, 5, 0, 0, 1, 2, 1, 1, 0, 0.0, nullptr);
}

void BuildStatusLeds(QCGRAPHDESC* graph, HDC hdc) {
    WGRAISEGRAPH(graph, 1);
    double x = 0.1;
    for (int k = 0; k < 8; ++k) {
        StatusLeds[7 - k] = WRSETLEDCONTROL(graph, x, 0.4, 0.04, WGGETRGBCOLOR(LightGreyIndex),
                                            LightGreenIndex, LightGreyIndex);
        StatusLeds[15 - k] = WRSETLEDCONTROL(graph, x, 0.8, 0.04, WGGETRGBCOLOR(LightGreyIndex),
                                             LightGreenIndex, LightGreyIndex);
        x += 0.11;
    }
    WGSETTEXTBYNAME(BlackIndex, "Arial", 7, BoldText);
    WGTEXTNORM(graph, hdc, "M     E", 0.95, 0.6, TA_BASELINE | TA_CENTER, 900);
}

void UpdateAzimutMeter(AzimutWin* /*window*/, double degrees) {
    if (AzimutDataSet != 0) WRUPDATEDATA(AzimutDataSet, &degrees, nullptr);
}

void UpdateElevationMeter(ElevWin* /*window*/, double degrees) {
    if (ElevationDataSet != 0) WRUPDATEDATA(ElevationDataSet, &degrees, nullptr);
}

void UpdateStatusLeds(StatusWin* window, std::uint16_t status) {
    if (!window) return;
    for (int i = 0; i < 8; ++i) {
        const unsigned low = 1u << i, high = 1u << (i + 8);
        if ((status ^ window->ShownStatus) & low)
            WRCHANGEBUTTONSTATE(StatusLedGraph, StatusLeds[i], 0);
        if ((status ^ window->ShownStatus) & high)
            WRCHANGEBUTTONSTATE(StatusLedGraph, StatusLeds[i + 8], 0);
    }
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
