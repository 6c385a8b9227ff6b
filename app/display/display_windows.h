// The three display windows: the azimuth compass, the elevation dial and the 16 status lamps,
// each a chart page with one graph in a child frame of the main frame's client window.
#pragma once

#include <cstdint>

#include "app/display/chart_windows.h"
#include "app/display/display_window_state.h"
#include "platform/classlib/frame_window.h"
#include "platform/winapi/styles.h"

// Style of every display window: a caption and a minimise box, but no system menu, sizing
// border or maximise box, so the user can move and minimise it but not close or resize it.
inline constexpr std::uint32_t DisplayWindowStyle =
    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_MINIMIZEBOX;
// Style of the chart page inside it.
inline constexpr std::uint32_t DisplayPageStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

// Where a display window stands in its parent's client area, in pixels.
struct DisplayPlacement {
    int x, y, width, height;
};

// What the three display windows share: a child frame at its fixed place holding one chart
// page, built by the page callback while the window is set up. Its destructor destroys the
// window and returns its slot (of DisplayWindowState) to not created.
template <class Window>
class DisplayWindow : public TFrameWindow {
  public:
    ~DisplayWindow() override;
    void SetupWindow() override;
    QCPAGEDESC* Page;  // null until set up, and when the kit gave no page

  protected:
    DisplayWindow(TWindow* parent, const char* title, const DisplayPlacement& placement,
                  const char* pageName, QCPAGECALLBACK pageCallback,
                  DisplayWindowSlot<Window>& slot);

  private:
    const char* pageName_;
    QCPAGECALLBACK pageCallback_;
    DisplayWindowSlot<Window>& slot_;
};

class AzimutWin : public DisplayWindow<AzimutWin> {
  public:
    AzimutWin(TWindow* parent, const char* title);
};

class ElevWin : public DisplayWindow<ElevWin> {
  public:
    ElevWin(TWindow* parent, const char* title);
};

class StatusWin : public DisplayWindow<StatusWin> {
  public:
    StatusWin(TWindow* parent, const char* title);
    ~StatusWin() override;
    std::uint16_t ShownStatus;
};

extern template class DisplayWindow<AzimutWin>;
extern template class DisplayWindow<ElevWin>;
extern template class DisplayWindow<StatusWin>;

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
