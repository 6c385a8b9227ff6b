// The three display windows: the azimuth compass, the elevation dial and the 16 status lamps,
// each a chart page with one graph in a child frame of the main frame's client window.
#pragma once

#include <array>
#include <cstdint>

#include "app/display/chart_windows.h"
#include "platform/classlib/frame_window.h"

// Style of every display window: WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION |
// WS_MINIMIZEBOX, so it has a caption and a minimise box but cannot be closed or resized.
inline constexpr std::uint32_t DisplayWindowStyle = 0x54C20000u;
// Style of the chart page inside it: WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS.
inline constexpr std::uint32_t DisplayPageStyle = 0x54000000u;

class AzimutWin : public TFrameWindow {
  public:
    AzimutWin(TWindow* parent, const char* title);
    ~AzimutWin() override;
    void SetupWindow() override;
    QCPAGEDESC* Page;
};

class ElevWin : public TFrameWindow {
  public:
    ElevWin(TWindow* parent, const char* title);
    ~ElevWin() override;
    void SetupWindow() override;
    QCPAGEDESC* Page;
};

class StatusWin : public TFrameWindow {
  public:
    StatusWin(TWindow* parent, const char* title);
    ~StatusWin() override;
    void SetupWindow() override;
    QCPAGEDESC* Page;
    std::uint16_t ShownStatus;
};

// Handles of the dials' data sets, the lamps' graph and the lamps (bit i of MotorStatus has
// StatusLeds[i]); 0 or null until the windows' graphs are built.
extern int AzimutDataSet;
extern int ElevationDataSet;
extern QCGRAPHDESC* StatusLedGraph;
extern std::array<int, 16> StatusLeds;

void AzimutPageCallback(QCPAGEDESC* page);
void ElevationPageCallback(QCPAGEDESC* page);
void StatusPageCallback(QCPAGEDESC* page);
void BuildAzimutMeter(QCGRAPHDESC* graph, HDC hdc);
void BuildElevationMeter(QCGRAPHDESC* graph, HDC hdc);
void BuildStatusLeds(QCGRAPHDESC* graph, HDC hdc);

void UpdateAzimutMeter(AzimutWin* window, double degrees);
void UpdateElevationMeter(ElevWin* window, double degrees);
void UpdateStatusLeds(StatusWin* window, std::uint16_t status);

// The same on the program-wide display windows of DisplayWindowState.
void UpdateAzimutMeter(double degrees);
void UpdateElevationMeter(double degrees);
void UpdateStatusLeds(std::uint16_t status);
