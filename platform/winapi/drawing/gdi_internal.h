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

struct HDC__ {
    HWND hwnd = nullptr;  // window context; null for a memory context
    bool own = false;     // the lasting context of a CS_OWNDC window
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
HDC NewWindowDC(HWND hwnd);
void ObjectSelected(HGDIOBJ o);
void ObjectDeselected(HGDIOBJ o);

}  // namespace winapi_internal
