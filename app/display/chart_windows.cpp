/*
 * Sets up the chart kit, creates pages and graphs, and handles the messages of their windows.
 * While ChartTopDescriptor is not initialised, CreateChartPage fills it and hands the kit PAGEPROC
 * and GRAPHPROC; otherwise it goes straight to INITPAGE. Contents are built from painting: the
 * first WM_PAINT of a page runs its callback, and the first one of a graph runs the callback that
 * builds what the graph shows. The built flags in the two descriptors keep later paints from
 * running the callbacks again.
 */
#include "app/display/chart_windows.h"

#include "platform/winapi/drawing/device_context.h"
#include "platform/winapi/drawing/drawing.h"
#include "platform/winapi/system/system.h"

namespace {

ChartVersionSeam VersionSeam = &GetVersion;

bool VersionSupported(DWORD version) {
    // The major version is in the low byte and the minor version in the byte above it: 0x0A03 is
    // 3.10 and passes, 0x0003 is 3.0 and does not.
    const int major = LOBYTE(version);
    const int minor = HIBYTE(LOWORD(version));
    return major > 3 || (major == 3 && minor >= 10);
}

}  // namespace

ChartVersionSeam SetChartVersionSeam(ChartVersionSeam source) {
    const ChartVersionSeam old = VersionSeam;
    VersionSeam = source ? source : &GetVersion;
    return old;
}

QCPAGEDESC* CreateChartPage(const char* pageName, HWND parent, HINSTANCE instance,
                            const char* title, QCPAGECALLBACK callback, const char* menuName,
                            int backgroundIndex, int pageMode, DWORD style, int positionMode, int x,
                            int y, int width, int height) {
    INITRTDLL(&ChartTopDescriptor);
    // A refused version returns before the descriptor is filled, so a later call checks again
    // while initialised is still 0.
    if (ChartTopDescriptor.initialised == 0) {
        if (!VersionSupported(VersionSeam())) {
            ERRHDLR(QC_ERR_WINDOWS_VERSION, 0, nullptr);
            return nullptr;
        }
        ChartDeviceDescriptor = GETDEVDESC();
        ChartTopDescriptor.ownerWindow = parent ? parent : GetActiveWindow();
        ChartTopDescriptor.instance = instance;
        ChartTopDescriptor.realSize = 8;
        if (!INITTOP(&ChartTopDescriptor, PAGEPROC, GRAPHPROC, ChartGraphClassStyle)) {
            EXITAPPLICATION();
            return nullptr;
        }
    }
    return INITPAGE(pageName, parent, title, menuName, backgroundIndex, pageMode, style,
                    positionMode, x, y, width, height, callback);
}

QCGRAPHDESC* CreateChartGraph(QCPAGEDESC* page, QCGRAPHCALLBACK callback, double left, double top,
                              double right, double bottom, int backgroundIndex, int frameIndex,
                              int frameWidth) {
    return INITGRAPH(&ChartTopDescriptor, page, left, top, right, bottom, backgroundIndex,
                     frameIndex, frameWidth, callback);
}

// For WM_CREATE the 0 lets the creation of the window go on; -1 would stop it.
LRESULT PageFallbackProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE:
        case WM_SIZE:
        case WM_COMMAND:
            return 0;
        default:
            return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

// Both hooks do nothing, and GRAPHPROC answers 0 after calling them, so mouse and key messages do
// not reach DefWindowProc.
void GraphMouseHook(HWND, UINT, DWORD) {}
void GraphKeyHook(HWND, UINT, WPARAM, LPARAM) {}

namespace {

LRESULT PaintPage(HWND hwnd) {
    QCPAGEDESC* page = QCPageOfWindow(hwnd);
    PAINTSTRUCT ps;
    if (!WGISPAGEDESCVALID(page)) {
        // Even with nothing to draw, this pair must run: it validates the update region, without
        // which Windows would keep sending WM_PAINT.
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    HDC hdc = BeginPaint(hwnd, &ps);
    if (page->built == 0) {
        // Set before the callback, so that a paint arriving while the callback runs does not start
        // it a second time.
        page->built = 1;
        if (page->callback) page->callback(page);
        if (ChartTopDescriptor.abortFlag) {
            EndPaint(hwnd, &ps);
            return 0;
        }
    }
    RECT clip;
    GetClipBox(hdc, &clip);
    SetBkMode(hdc, OPAQUE);
    SetBkColor(hdc, page->background);
    // Drawing an empty string with ETO_OPAQUE fills the clip box with the background colour.
    // PAGEPROC answers WM_ERASEBKGND with 1, so the background is filled here.
    ExtTextOut(hdc, 0, 0, ETO_OPAQUE, &clip, "", 0, nullptr);
    EndPaint(hwnd, &ps);
    return 0;
}

LRESULT PaintGraph(HWND hwnd) {
    INITRTDLL(&ChartTopDescriptor);
    QCGRAPHDESC* graph = QCGraphOfWindow(hwnd);
    PAINTSTRUCT ps;
    if (!graph) {
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    MAPGRAPH(graph, graph->ownDC);
    RECT update{};
    // The update rectangle must be read before BeginPaint, which empties the update region. A
    // graph not yet built goes on even with an empty rectangle, because its callback still has to
    // run.
    const bool anyUpdate = GetUpdateRect(hwnd, &update, FALSE) && !IsRectEmpty(&update);
    if (graph->built && !anyUpdate) return 0;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT meet;
    // outsideUpdate stays 1 during the drawing when the update does not touch the plot rectangle,
    // and is cleared after a paint that was not aborted.
    if (!IntersectRect(&meet, &update, &graph->plotRect)) graph->outsideUpdate = 1;
    graph->currentObject = 0;
    if (graph->built == 0) {
        graph->built = 1;
        if (graph->callback) graph->callback(graph, hdc);
        if (!QCPageOfGraphWindow(hwnd)) {
            ERRHDLR(QC_ERR_BAD_GRAPH, 0, nullptr);
            EndPaint(hwnd, &ps);
            return 0;
        }
        graph->currentObject = 0;
        // OBJECTINTERPRETER below runs only while recording is 0, so the first paint clears it
        // once the callback is done.
        graph->recording = 0;
        CONNECTAXES(graph);
    }
    if (graph->recording == 0) OBJECTINTERPRETER(graph, hdc);
    if (ChartTopDescriptor.abortFlag) {
        EXITAPPLICATION();
    } else {
        graph->fullRedraw = 1;
        graph->outsideUpdate = 0;
    }
    EndPaint(hwnd, &ps);
    return 0;
}

}  // namespace

extern "C" {

LRESULT PAGEPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    INITRTDLL(&ChartTopDescriptor);
    switch (msg) {
        case WM_CREATE: {
            // WM_CREATE arrives before the creating call returns, so the descriptor knows its
            // window from here on.
            const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
            auto* page = cs ? static_cast<QCPAGEDESC*>(cs->lpCreateParams) : nullptr;
            if (page) page->pageWindow = hwnd;
            return PageFallbackProc(hwnd, msg, wParam, lParam);
        }
        case WM_DESTROY: {
            QCPAGEDESC* page = QCPageOfWindow(hwnd);
            if (WGISPAGEDESCVALID(page)) KILLRTPAGE(page->pageNumber);
            return PageFallbackProc(hwnd, msg, wParam, lParam);
        }
        case WM_SIZE:
            RESIZEPAGE(hwnd, LOWORD(static_cast<uintptr_t>(lParam)),
                       HIWORD(static_cast<uintptr_t>(lParam)));
            PageFallbackProc(hwnd, msg, wParam, lParam);
            return 0;
        case WM_PAINT:
            return PaintPage(hwnd);
        case WM_ERASEBKGND:
            return 1;
        default:
            return PageFallbackProc(hwnd, msg, wParam, lParam);
    }
}

LRESULT GRAPHPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE: {
            const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
            auto* graph = cs ? static_cast<QCGRAPHDESC*>(cs->lpCreateParams) : nullptr;
            // With CS_OWNDC this context lasts as long as the window, so it is kept without a
            // ReleaseDC, and PaintGraph can use it before BeginPaint.
            if (graph) graph->ownDC = GetDC(hwnd);
            return DefWindowProc(hwnd, msg, wParam, lParam);
        }
        case WM_PAINT:
            return PaintGraph(hwnd);
        case WM_ERASEBKGND: {
            if (QCGRAPHDESC* graph = QCGraphOfWindow(hwnd)) graph->fullRedraw = 1;
            return 1;
        }
        case WM_CTLCOLOR:
        case WM_DRAWITEM:
        case WM_COMMAND:
        case WM_HSCROLL:
        case WM_VSCROLL:
            return static_cast<LRESULT>(QCCHILDCONTROLPROC(hwnd, msg, wParam, lParam));
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
            INITRTDLL(&ChartTopDescriptor);
            GraphKeyHook(hwnd, msg, wParam, lParam);
            return 0;
        default:
            // The range covers moves and the presses, releases and double clicks of three buttons;
            // wheel messages lie above it.
            if (msg >= WM_MOUSEMOVE && msg <= WM_MBUTTONDBLCLK) {
                const auto position = static_cast<DWORD>(lParam);
                if (ChartDeviceDescriptor) {
                    // The cast to short keeps the sign of coordinates left of or above the window:
                    // 0xFFFF becomes -1.
                    ChartDeviceDescriptor->mouseX = static_cast<short>(LOWORD(position));
                    ChartDeviceDescriptor->mouseY = static_cast<short>(HIWORD(position));
                }
                INITRTDLL(&ChartTopDescriptor);
                GraphMouseHook(hwnd, msg, position);
                return 0;
            }
            return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

}  // extern "C"
