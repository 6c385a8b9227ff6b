// Device contexts: creation, state and selection. The contexts of windows are made by the
// windows (windows/window_paint.cpp), which hand over what they draw on.
#include "platform/winapi/drawing/device_context.h"

#include <set>

#include "platform/winapi/drawing/gdi_internal.h"

namespace {

// Registry of every context NewDC made and FreeDC has not yet freed. Handles are raw pointers, so
// the set is what tells a usable handle from a stale one without reading through it.
std::set<HDC>& LiveDCs() {
    static std::set<HDC> live;
    return live;
}

// Only compares the pointer against the registry, so it may be asked about a handle that was
// already freed.
bool Live(HDC hdc) { return hdc && LiveDCs().count(hdc) != 0; }

// The starting pen, brush and font are stock objects and are not counted through ObjectSelected.
// ObjectDeselected stops its count at zero and leaves stock objects alone, so the uneven pair does
// no harm.
HDC NewDC(HWND hwnd) {
    HDC dc = new HDC__;
    dc->hwnd = hwnd;
    dc->pen = GetStockObject(BLACK_PEN);
    dc->brush = GetStockObject(WHITE_BRUSH);
    dc->font = GetStockObject(SYSTEM_FONT);
    LiveDCs().insert(dc);
    return dc;
}

// Undoes the three ObjectSelected calls SaveDC made for one saved state. An object awaiting
// deletion may be freed here.
void ReleaseSavedObjects(const HDC__::State& st) {
    for (HGDIOBJ o : {st.pen, st.brush, st.font}) winapi_internal::ObjectDeselected(o);
}

// Every hold the context has is given back first, both from saved states and from the current
// selection, so objects whose deletion was put off can go now.
void FreeDC(HDC dc) {
    if (!Live(dc)) return;
    for (const HDC__::State& st : dc->saved) ReleaseSavedObjects(st);
    winapi_internal::ObjectDeselected(dc->pen);
    winapi_internal::ObjectDeselected(dc->brush);
    winapi_internal::ObjectDeselected(dc->font);
    winapi_internal::ObjectDeselected(dc->bitmap);
    // The context's own 1 x 1 bitmap goes with it, whether or not it is still selected.
    if (dc->defaultBitmap) DeleteObject(dc->defaultBitmap);
    LiveDCs().erase(dc);
    delete dc;
}

}  // namespace

namespace winapi_internal {

// The surface is kept by address, so it must outlive the context. A context with a window has to
// come from here, because TargetOf and Touched use the surface without testing it.
HDC NewWindowDC(HWND hwnd, const WindowSurface& surface) {
    HDC dc = NewDC(hwnd);
    dc->surface = &surface;
    return dc;
}

bool IsLiveDC(HDC hdc) { return Live(hdc); }

// Asked anew for each operation rather than stored, since a window's picture can be gone while its
// context is still registered. A memory context draws straight into its selected bitmap.
QImage* TargetOf(HDC hdc) {
    if (!Live(hdc)) return nullptr;
    if (hdc->hwnd) return hdc->surface->Picture(hdc->hwnd);
    return hdc->bitmap ? &hdc->bitmap->image : nullptr;
}

// Memory contexts have no screen behind them, so nothing is reported for them.
void Touched(HDC hdc, const QRect& area) {
    if (Live(hdc) && hdc->hwnd) hdc->surface->Changed(hdc->hwnd, area);
}

// With window origin (4, 0) and viewport origin (0, 5), the logical point (10, 10) becomes (6,
// 15).
QPoint ToDevice(HDC hdc, int x, int y) {
    return QPoint(x, y) - hdc->s.windowOrg + hdc->s.viewportOrg;
}

// False means a dead context, no picture or an empty one, and p is then not active. On success the
// caller draws in logical coordinates.
bool BeginPainter(HDC hdc, QPainter& p) {
    QImage* target = TargetOf(hdc);
    if (!target || target->isNull()) return false;
    if (!p.begin(target)) return false;
    // The clip is held in device coordinates while QPainter reads a clip through its current
    // transform, so it must be set before the translation or it would shift with the origins.
    if (hdc->s.clip) p.setClipRegion(*hdc->s.clip);
    p.translate(hdc->s.viewportOrg - hdc->s.windowOrg);
    return true;
}

void DestroyDCsOf(HWND hwnd) {
    // FreeDC erases from the set being walked, so the handles are gathered first and freed in a
    // second pass.
    std::vector<HDC> mine;
    for (HDC dc : LiveDCs())
        if (dc->hwnd == hwnd) mine.push_back(dc);
    for (HDC dc : mine) FreeDC(dc);
}

}  // namespace winapi_internal

int ReleaseDC(HWND, HDC hdc) {
    if (!Live(hdc)) return 0;
    // A lasting context is reported as released but stays alive with its state. DestroyDCsOf frees
    // it.
    if (hdc->own) return 1;
    FreeDC(hdc);
    return 1;
}

HWND WindowFromDC(HDC hdc) { return Live(hdc) ? hdc->hwnd : nullptr; }

HDC CreateCompatibleDC(HDC) {
    HDC dc = NewDC(nullptr);
    dc->defaultBitmap = CreateCompatibleBitmap(nullptr, 1, 1);
    dc->bitmap = dc->defaultBitmap;
    // Counted like any selection, so swapping in another bitmap later balances.
    winapi_internal::ObjectSelected(dc->bitmap);
    return dc;
}

// Window contexts are refused; they end through ReleaseDC or DestroyDCsOf.
BOOL DeleteDC(HDC hdc) {
    if (!Live(hdc) || hdc->hwnd) return FALSE;
    FreeDC(hdc);
    return TRUE;
}

// Answers the depth of the stack, counted from 1, which is the number RestoreDC takes. The
// selected bitmap is not part of a saved state.
int SaveDC(HDC hdc) {
    if (!Live(hdc)) return 0;
    HDC__::State st = hdc->s;
    st.pen = hdc->pen;
    st.brush = hdc->brush;
    st.font = hdc->font;
    // A saved state holds its objects as a selection does, until it is restored or dropped.
    for (HGDIOBJ o : {st.pen, st.brush, st.font}) winapi_internal::ObjectSelected(o);
    hdc->saved.push_back(st);
    return int(hdc->saved.size());
}

BOOL RestoreDC(HDC hdc, int saved) {
    if (!Live(hdc) || hdc->saved.empty()) return FALSE;
    // With three saved states, 2 gives index 1, so the second and third are dropped and one
    // remains; any negative number gives index 2. Zero wraps to a huge index and fails the next
    // check.
    size_t index = saved < 0 ? hdc->saved.size() - 1 : size_t(saved - 1);
    if (index >= hdc->saved.size()) return FALSE;
    HDC__::State st = hdc->saved[index];
    const std::vector<HDC__::State> dropped(hdc->saved.begin() + long(index), hdc->saved.end());
    hdc->saved.resize(index);
    hdc->s = st;
    // Selecting takes a hold of the context's own while the saved state still has its hold.
    // Releasing the dropped states earlier could free an object that is about to be selected.
    if (st.pen) SelectObject(hdc, st.pen);
    if (st.brush) SelectObject(hdc, st.brush);
    if (st.font) SelectObject(hdc, st.font);
    for (const HDC__::State& d : dropped) ReleaseSavedObjects(d);
    return TRUE;
}

int GetClipBox(HDC hdc, RECT* r) {
    QImage* target = winapi_internal::TargetOf(hdc);
    if (!target || !r) return RGN_ERROR;
    QRegion region = hdc->s.clip ? *hdc->s.clip : QRegion(target->rect());
    // The stored clip may reach beyond the picture, so it is cut to what can really be drawn.
    region &= QRegion(target->rect());
    QRect b = region.boundingRect();
    // The reverse of ToDevice, back to logical coordinates.
    b.translate(hdc->s.windowOrg - hdc->s.viewportOrg);
    // QRect::right() is left + width - 1, so the excluded edges of the RECT are computed from the
    // size.
    SetRect(r, b.left(), b.top(), b.left() + b.width(), b.top() + b.height());
    if (region.isEmpty()) return NULLREGION;
    return region.rectCount() > 1 ? COMPLEXREGION : SIMPLEREGION;
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    QImage* target = winapi_internal::TargetOf(hdc);
    if (!target) return RGN_ERROR;
    // Origins only shift points, so converting one corner is enough and the size carries over.
    const QPoint tl = winapi_internal::ToDevice(hdc, left, top);
    const QRect r(tl, QSize(right - left, bottom - top));
    QRegion region = hdc->s.clip ? *hdc->s.clip : QRegion(target->rect());
    region &= r;
    // This can only narrow the clip; RestoreDC brings back a wider one.
    hdc->s.clip = region;
    return region.isEmpty() ? NULLREGION : SIMPLEREGION;
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
    if (!Live(hdc)) return 0;
    // The swap leaves the previous value in the parameter, which becomes the answer. The setters
    // below work the same way.
    std::swap(hdc->s.textColor, color);
    return color;
}
COLORREF GetTextColor(HDC hdc) { return Live(hdc) ? hdc->s.textColor : 0; }
COLORREF SetBkColor(HDC hdc, COLORREF color) {
    if (!Live(hdc)) return 0;
    std::swap(hdc->s.bkColor, color);
    return color;
}
COLORREF GetBkColor(HDC hdc) { return Live(hdc) ? hdc->s.bkColor : 0; }
int SetBkMode(HDC hdc, int mode) {
    if (!Live(hdc) || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    std::swap(hdc->s.bkMode, mode);
    return mode;
}
int GetBkMode(HDC hdc) { return Live(hdc) ? hdc->s.bkMode : 0; }
UINT SetTextAlign(HDC hdc, UINT align) {
    if (!Live(hdc)) return 0;
    std::swap(hdc->s.align, align);
    return align;
}
UINT GetTextAlign(HDC hdc) { return Live(hdc) ? hdc->s.align : 0; }

BOOL SetViewportOrgEx(HDC hdc, int x, int y, POINT* old) {
    if (!Live(hdc)) return FALSE;
    if (old) {
        old->x = hdc->s.viewportOrg.x();
        old->y = hdc->s.viewportOrg.y();
    }
    // The clip stays where it is on the device when an origin changes.
    hdc->s.viewportOrg = QPoint(x, y);
    return TRUE;
}

BOOL SetWindowOrgEx(HDC hdc, int x, int y, POINT* old) {
    if (!Live(hdc)) return FALSE;
    if (old) {
        old->x = hdc->s.windowOrg.x();
        old->y = hdc->s.windowOrg.y();
    }
    hdc->s.windowOrg = QPoint(x, y);
    return TRUE;
}

int GetDeviceCaps(HDC hdc, int index) {
    switch (index) {
        case LOGPIXELSX:
        case LOGPIXELSY:
            return 96;
        case BITSPIXEL:
            return 32;
        case HORZRES: {
            QImage* t = winapi_internal::TargetOf(hdc);
            // Without a picture to measure, a fixed 1024 x 768 screen is reported.
            return t ? t->width() : 1024;
        }
        case VERTRES: {
            QImage* t = winapi_internal::TargetOf(hdc);
            return t ? t->height() : 768;
        }
        default:
            return 0;
    }
}

// The object's kind picks the slot, and the answer is what that slot held before, for the caller
// to select back later.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    if (!Live(hdc) || !object) return nullptr;
    HGDIOBJ* slot = nullptr;
    switch (object->kind) {
        case HGDIOBJ__::Kind::Pen:
            slot = &hdc->pen;
            break;
        case HGDIOBJ__::Kind::Brush:
            slot = &hdc->brush;
            break;
        case HGDIOBJ__::Kind::Font:
            slot = &hdc->font;
            break;
        case HGDIOBJ__::Kind::Bitmap:
            if (hdc->hwnd) return nullptr;  // only memory contexts hold bitmaps
            slot = &hdc->bitmap;
            break;
    }
    HGDIOBJ old = *slot;
    if (old == object) return old;
    winapi_internal::ObjectSelected(object);
    *slot = object;
    if (old) {
        // An object its owner deleted while it was selected goes once no context holds it; the
        // caller then gets no handle back for it.
        const bool goes = old->deletePending && !old->stock && old->selected <= 1;
        // Whether the object goes is worked out before this call, because the call may free it and
        // its fields could not be read afterwards.
        winapi_internal::ObjectDeselected(old);
        if (goes) return nullptr;
    }
    return old;
}
