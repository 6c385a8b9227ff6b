// Device contexts: where drawing goes and with which state (pen, brush, font, colours, modes).
//
// Every window keeps its picture in its own backing image; drawing through a context of the
// window changes that image and the screen follows. A window of a CS_OWNDC class has one context
// for its whole life: GetDC and BeginPaint answer it, and its state lasts between uses.
#pragma once

#include "platform/winapi/types.h"

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE;  // TRUE when WM_ERASEBKGND did not erase
    RECT rcPaint;         // bounds of the update region
    BOOL fRestore = FALSE;
    BOOL fIncUpdate = FALSE;
    BYTE rgbReserved[16] = {};
};

// Sends WM_ERASEBKGND when the invalidation asked for erasing, empties the update region and
// answers a context clipped to it.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);

HDC GetDC(HWND hwnd);  // the client area, unclipped
int ReleaseDC(HWND hwnd, HDC hdc);
HWND WindowFromDC(HDC hdc);

HDC CreateCompatibleDC(HDC hdc);  // a memory context holding a 1x1 bitmap; null hdc allowed
BOOL DeleteDC(HDC hdc);

int SaveDC(HDC hdc);
BOOL RestoreDC(HDC hdc, int saved);  // -1: the last saved state

// Clipping.
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
constexpr int RGN_ERROR = 0;
int GetClipBox(HDC hdc, RECT* r);  // bounds of what may be drawn, in logical coordinates
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);

// Colours and modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);

// Text alignment: horizontal (TA_LEFT, TA_CENTER, TA_RIGHT) | vertical (TA_TOP, TA_BASELINE,
// TA_BOTTOM) | TA_UPDATECP.
constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_UPDATECP = 1;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;
UINT SetTextAlign(HDC hdc, UINT align);
UINT GetTextAlign(HDC hdc);

// Origins: a logical point p is drawn at p - window origin + viewport origin.
BOOL SetViewportOrgEx(HDC hdc, int x, int y, POINT* old);
BOOL SetWindowOrgEx(HDC hdc, int x, int y, POINT* old);

// Device capabilities.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
int GetDeviceCaps(HDC hdc, int index);
