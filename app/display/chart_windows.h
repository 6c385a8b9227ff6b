// The program's side of the chart kit: its application descriptor, the one-time set-up of the
// kit with the creation of a named page, the creation of graphs, and the window procedures of
// every page and graph window.
#pragma once

#include "app/display/display_window_state.h"
#include "platform/chart/qcbased.h"
#include "platform/chart/qcrtd.h"

// Class style of the graph windows; CS_OWNDC gives each graph its lasting device context.
inline constexpr UINT ChartGraphClassStyle =
    CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_OWNDC | CS_BYTEALIGNWINDOW;

QCPAGEDESC* CreateChartPage(const char* pageName, HWND parent, HINSTANCE instance,
                            const char* title, QCPAGECALLBACK callback, const char* menuName,
                            int backgroundIndex, int pageMode, DWORD style, int positionMode, int x,
                            int y, int width, int height);
QCGRAPHDESC* CreateChartGraph(QCPAGEDESC* page, QCGRAPHCALLBACK callback, double left, double top,
                              double right, double bottom, int backgroundIndex, int frameIndex,
                              int frameWidth);

extern "C" {
LRESULT PAGEPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT GRAPHPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
}

LRESULT PageFallbackProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void GraphMouseHook(HWND graphWindow, UINT msg, DWORD position);
void GraphKeyHook(HWND graphWindow, UINT msg, WPARAM wParam, LPARAM lParam);

// Seam: where the kit's set-up reads the window-system version; tests put in one that counts
// the reads and answers the version they choose. Sets the function (null: GetVersion) and
// returns the one set before.
using ChartVersionSeam = DWORD (*)();
ChartVersionSeam SetChartVersionSeam(ChartVersionSeam source);
