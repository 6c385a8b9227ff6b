// Inside of drawing objects and device contexts. Private to the window system's own sources.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <optional>
#include <vector>

#include "platform/winapi/drawing/gdi_objects.h"

struct HGDIOBJ__ {
    enum class Kind { Pen, Brush, Font, Bitmap };
    Kind kind = Kind::Pen;
    bool stock = false;
    int selected = 0;  // contexts that hold it now
    bool deletePending = false;
    // Pen
    int penStyle = 0;
    int penWidth = 1;
    COLORREF color = 0;  // pen and brush colour
    bool nullBrush = false;
    // Font
    LOGFONT logFont;
    // Bitmap
    QImage image;
};

namespace winapi_internal {

// What the contexts of a window draw on, as the windows hand it over.
class WindowSurface {
  public:
    // The window's backing picture, sized to its client area; null once the window is gone.
    virtual QImage* Picture(HWND hwnd) const = 0;
    // The screen follows a change of the picture in area (an invalid area: all of it).
    virtual void Changed(HWND hwnd, const QRect& area) const = 0;

  protected:
    ~WindowSurface() = default;
};

}  // namespace winapi_internal

struct HDC__ {
    HWND hwnd = nullptr;  // window context; null for a memory context
    const winapi_internal::WindowSurface* surface = nullptr;  // window context only
    bool own = false;  // the lasting context of a CS_OWNDC window
    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ font = nullptr;
    HGDIOBJ bitmap = nullptr;  // memory context only
    HGDIOBJ defaultBitmap = nullptr;
    struct State {
        COLORREF textColor = 0;
        COLORREF bkColor = 0xFFFFFF;
        int bkMode = 2;  // OPAQUE
        UINT align = 0;
        QPoint position;
        QPoint viewportOrg;
        QPoint windowOrg;
        std::optional<QRegion> clip;  // device coordinates
        HGDIOBJ pen = nullptr, brush = nullptr, font = nullptr;
    };
    State s;
    std::vector<State> saved;
};

namespace winapi_internal {

QImage* TargetOf(HDC hdc);                       // what the context draws on
void Touched(HDC hdc, const QRect& deviceArea);  // the screen follows a change of a window
QColor ToQColor(COLORREF c);
QFont ToQFont(const LOGFONT& lf);
QFont FontOf(HDC hdc);
// A painter on the context's target with its origins and clip applied.
bool BeginPainter(HDC hdc, QPainter& p);
QPoint ToDevice(HDC hdc, int x, int y);
// A context of a window, drawing on what surface gives for it (windows/window_paint.cpp).
HDC NewWindowDC(HWND hwnd, const WindowSurface& surface);
bool IsLiveDC(HDC hdc);
// Frees the window's contexts that are left, its own context included.
void DestroyDCsOf(HWND hwnd);
void ObjectSelected(HGDIOBJ o);
void ObjectDeselected(HGDIOBJ o);

}  // namespace winapi_internal
