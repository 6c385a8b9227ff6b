// Base part of the chart kit (library QCBASED): the application and device descriptors, pages
// and graphs in child windows, the colour table, line and text attributes, texts, and the
// interpreter that draws a graph's recorded objects.
#pragma once

#include "platform/chart/palette.h"
#include "platform/winapi/types.h"
#include "platform/winapi/windows/window.h"

struct QCPAGEDESC;
struct QCGRAPHDESC;

using QCPAGECALLBACK = void (*)(QCPAGEDESC* page);
using QCGRAPHCALLBACK = void (*)(QCGRAPHDESC* graph, HDC hdc);

// The program's application descriptor; the program owns it, the kit reads and writes it.
struct QCTOPDESC {
    HWND ownerWindow;
    WORD initialised;  // INITTOP sets it to 1
    HINSTANCE instance;
    BYTE realSize;   // must be 8: the kit works in doubles
    WORD abortFlag;  // set by ERRHDLR after a critical error
    WNDPROC pageProc;
    WNDPROC graphProc;
    UINT graphClassStyle;
    WORD realTimeReady;  // set by the first INITRTDLL for this descriptor
};

// The kit's device descriptor; graph windows keep the last mouse position in it.
struct QCDEVDESC {
    short mouseX;
    short mouseY;
};

struct QCPAGEDESC {
    WORD pageNumber;
    HWND pageWindow;
    QCPAGECALLBACK callback;
    COLORREF background;
    WORD built;
    // Kit's own.
    char name[32];
    HWND parent;
    int backgroundIndex;
    int pageMode;
};

struct QCGRAPHDESC {
    HDC ownDC;
    QCGRAPHCALLBACK callback;
    WORD built;
    WORD recording;
    WORD currentObject;
    RECT plotRect;
    BYTE outsideUpdate;
    BYTE fullRedraw;
    // Kit's own.
    HWND graphWindow;
    QCPAGEDESC* page;
    double left, top, right, bottom;  // fractions of the page
    int backgroundIndex;
    int frameIndex;
    int frameWidth;
    int raisedStyle;
};

// Window classes the kit registers, and where their windows keep their descriptors.
inline constexpr const char* QC_PAGE_CLASS = "PgWin";
inline constexpr const char* QC_GRAPH_CLASS = "GrWin";
inline constexpr int QC_PAGE_DESC_SLOT = 0;                    // page window: its page
inline constexpr int QC_GRAPH_DESC_SLOT = 0;                   // graph window: its graph
inline constexpr int QC_GRAPH_PAGE_SLOT = int(sizeof(void*));  // graph window: its page

// The descriptor attached to a kit window, or null.
inline QCPAGEDESC* QCPageOfWindow(HWND page) {
    return reinterpret_cast<QCPAGEDESC*>(GetWindowLongPtr(page, QC_PAGE_DESC_SLOT));
}
inline QCGRAPHDESC* QCGraphOfWindow(HWND graph) {
    return reinterpret_cast<QCGRAPHDESC*>(GetWindowLongPtr(graph, QC_GRAPH_DESC_SLOT));
}
inline QCPAGEDESC* QCPageOfGraphWindow(HWND graph) {
    return reinterpret_cast<QCPAGEDESC*>(GetWindowLongPtr(graph, QC_GRAPH_PAGE_SLOT));
}

// Error codes of the kit. Codes from QC_ERR_CRITICAL on end the program.
inline constexpr int QC_ERR_CRITICAL = 64;
inline constexpr int QC_ERR_BAD_GRAPH = 65;
inline constexpr int QC_ERR_WINDOWS_VERSION = 66;

extern "C" {

QCDEVDESC* GETDEVDESC();
// Registers "PgWin" and "GrWin" and marks the descriptor initialised; 0 on failure.
int INITTOP(QCTOPDESC* top, WNDPROC pageProc, WNDPROC graphProc, UINT graphClassStyle);
QCPAGEDESC* INITPAGE(const char* name, HWND parent, const char* title, const char* menuName,
                     int backgroundIndex, int pageMode, DWORD style, int positionMode, int x, int y,
                     int width, int height, QCPAGECALLBACK callback);
QCGRAPHDESC* INITGRAPH(QCTOPDESC* top, QCPAGEDESC* page, double left, double top_, double right,
                       double bottom, int backgroundIndex, int frameIndex, int frameWidth,
                       QCGRAPHCALLBACK callback);
void EXITAPPLICATION();
void ERRHDLR(int code, int textKind, const char* text);
int WGISPAGEDESCVALID(QCPAGEDESC* page);
void RESIZEPAGE(HWND pageWindow, int width, int height);
void MAPGRAPH(QCGRAPHDESC* graph, HDC hdc);
void CONNECTAXES(QCGRAPHDESC* graph);
void OBJECTINTERPRETER(QCGRAPHDESC* graph, HDC hdc);

void WGRAISEGRAPH(QCGRAPHDESC* graph, int style);
void WGSETTEXTBYNAME(int colourIndex, const char* typeface, int points, int styleFlags);
void WGSETLINESTYLE(QCGRAPHDESC* graph, HDC hdc, int penStyle, int width, int colourIndex);
COLORREF WGGETRGBCOLOR(int colourIndex);
void WGTEXTNORM(QCGRAPHDESC* graph, HDC hdc, const char* text, double x, double y, UINT alignment,
                int angleTenths);

}  // extern "C"
