// Drawing on a device context: lines, shapes, fills, text and bitmap copies.
#pragma once

#include "platform/winapi/types.h"

// Lines use the selected pen from the current position.
BOOL MoveToEx(HDC hdc, int x, int y, POINT* old);
DWORD MoveTo(HDC hdc, int x, int y);  // previous position as MAKELONG(x, y)
BOOL LineTo(HDC hdc, int x, int y);

// Shapes: outline with the pen, inside with the brush. The rectangle bounds the shape.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);
// An arc runs counter-clockwise from the ray to (xStart, yStart) to the ray to (xEnd, yEnd).
BOOL Arc(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
         int yEnd);

int FillRect(HDC hdc, const RECT* r, HBRUSH brush);  // right and bottom edges excluded
int FrameRect(HDC hdc, const RECT* r, HBRUSH brush);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC hdc, int x, int y);

// Text in the selected font and text colour, placed by the text alignment and turned by the
// font's escapement. OPAQUE background mode fills the text's cell with the background colour.
BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int length);
constexpr UINT ETO_OPAQUE = 0x0002;  // fill the rectangle with the background colour first
constexpr UINT ETO_CLIPPED = 0x0004;
BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* r, LPCSTR text, UINT length,
                const int* dx);

// DrawText format flags.
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;
int DrawText(HDC hdc, LPCSTR text, int length, RECT* r, UINT format);  // answers the height

BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int length, SIZE* size);
DWORD GetTextExtent(HDC hdc, LPCSTR text, int length);  // MAKELONG(width, height)
struct TEXTMETRIC {
    LONG tmHeight = 0;
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmInternalLeading = 0;
    LONG tmExternalLeading = 0;
    LONG tmAveCharWidth = 0;
    LONG tmMaxCharWidth = 0;
    LONG tmWeight = 0;
};
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm);

// Raster operations of BitBlt.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSource, int ySource,
            DWORD rop);
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSource, int ySource,
                int widthSource, int heightSource, DWORD rop);
BOOL DrawIcon(HDC hdc, int x, int y, HICON icon);
