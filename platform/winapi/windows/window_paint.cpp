// The client area's backing picture and update region: invalidating, validating, updating,
// and the device contexts that draw on the picture.
#include <QPainter>

#include "platform/winapi/drawing/device_context.h"
#include "platform/winapi/drawing/gdi_internal.h"
#include "platform/winapi/windows/window.h"
#include "platform/winapi/windows/window_internal.h"

namespace winapi_internal {

void ClientResized(HWND hwnd) {
    if (!IsLive(hwnd) || hwnd->attached || !hwnd->client) return;
    const QSize size = hwnd->client->size();
    // Also ends the recursion: a WM_SIZE handler that calls GetDC or InvalidateRect may come back
    // here, and by then the picture has the new size.
    if (size == hwnd->backing.size()) return;
    QImage fresh(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    fresh.fill(Qt::white);
    // The old picture is kept at the top left: growing from 100 to 120 pixels wide leaves a white
    // strip of 20 at the right, shrinking cuts off. The painter's scope closes before the image is
    // handed on.
    if (!hwnd->backing.isNull()) {
        QPainter p(&fresh);
        p.drawImage(0, 0, hwnd->backing);
    }
    hwnd->backing = fresh;
    hwnd->invalid = QRegion(QRect(QPoint(0, 0), size));
    hwnd->eraseNeeded = true;
    const UINT kind = hwnd->iconic ? SIZE_MINIMIZED : SIZE_RESTORED;
    SendMessage(hwnd, WM_SIZE, kind, MAKELPARAM(WORD(size.width()), WORD(size.height())));
    // The WM_SIZE handler may have destroyed the window, so it is asked for again.
    if (IsLive(hwnd) && hwnd->client) hwnd->client->update();
}

}  // namespace winapi_internal

namespace {

using winapi_internal::IsLive;

// What the contexts of windows draw on: the client area's backing picture.
class ClientSurface : public winapi_internal::WindowSurface {
  public:
    QImage* Picture(HWND hwnd) const override {
        if (!IsLive(hwnd)) return nullptr;
        // Brings the picture to the client's present size first, so that drawing is not cut to an
        // older one.
        winapi_internal::ClientResized(hwnd);
        return &hwnd->backing;
    }
    void Changed(HWND hwnd, const QRect& area) const override {
        // An invalid rectangle stands for the whole client area.
        if (IsLive(hwnd) && hwnd->client)
            hwnd->client->update(area.isValid() ? area : hwnd->client->rect());
    }
};

HDC NewDC(HWND hwnd) {
    // One stateless surface serves the contexts of all windows, and being static it outlives each
    // of them.
    static const ClientSurface surface;
    return winapi_internal::NewWindowDC(hwnd, surface);
}

}  // namespace

BOOL InvalidateRect(HWND hwnd, const RECT* r, BOOL erase) {
    if (!IsLive(hwnd) || !hwnd->client || hwnd->attached) return FALSE;
    winapi_internal::ClientResized(hwnd);
    const QRect all(QPoint(0, 0), hwnd->client->size());
    // A RECT leaves out its right and bottom edges while a QRect built from two points includes
    // them, hence the -1: 10 to 20 becomes 10 to 19, ten pixels wide.
    const QRect area =
        r ? QRect(QPoint(r->left, r->top), QPoint(r->right - 1, r->bottom - 1)) & all : all;
    if (area.isEmpty()) return TRUE;
    hwnd->invalid += area;
    // Only ever switched on here: a call without erase does not cancel an earlier one that asked
    // for it.
    if (erase) hwnd->eraseNeeded = true;
    hwnd->client->update(area);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* r) {
    if (!IsLive(hwnd)) return FALSE;
    if (!r)
        hwnd->invalid = QRegion();
    else
        hwnd->invalid -= QRect(QPoint(r->left, r->top), QPoint(r->right - 1, r->bottom - 1));
    return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
    if (!IsLive(hwnd)) return FALSE;
    winapi_internal::ClientResized(hwnd);
    if (!hwnd->invalid.isEmpty()) SendMessage(hwnd, WM_PAINT, 0, 0);
    if (IsLive(hwnd) && hwnd->client) hwnd->client->update();
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* r, BOOL erase) {
    if (!IsLive(hwnd)) return FALSE;
    const QRect b = hwnd->invalid.boundingRect();
    // Adds the width because QRect's right() is one less than the RECT edge. An empty region gives
    // all zeros.
    if (r) SetRect(r, b.left(), b.top(), b.left() + b.width(), b.top() + b.height());
    if (erase && !b.isEmpty() && hwnd->eraseNeeded) {
        HDC dc = GetDC(hwnd);
        // A non-zero answer means the procedure erased the background. The update region itself
        // stays, unlike in BeginPaint.
        if (SendMessage(hwnd, WM_ERASEBKGND, WPARAM(dc), 0)) hwnd->eraseNeeded = false;
        ReleaseDC(hwnd, dc);
    }
    return !b.isEmpty();
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    if (!IsLive(hwnd) || !ps) return nullptr;
    winapi_internal::ClientResized(hwnd);
    HDC dc = GetDC(hwnd);
    const QRegion region = hwnd->invalid;
    const QRect b = region.boundingRect();
    SetRect(&ps->rcPaint, b.left(), b.top(), b.left() + b.width(), b.top() + b.height());
    dc->s.clip = region;
    ps->hdc = dc;
    ps->fErase = FALSE;
    const bool erase = hwnd->eraseNeeded;
    // Emptied before the erase message goes out, so that areas invalidated from then on are kept
    // for the next WM_PAINT. The region was copied above for the clip and rcPaint.
    hwnd->invalid = QRegion();
    hwnd->eraseNeeded = false;
    // fErase is TRUE when the background was due but the procedure did not erase it, leaving that
    // to the painting code.
    if (erase) ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, WPARAM(dc), 0) ? FALSE : TRUE;
    return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    if (!ps || !ps->hdc) return FALSE;
    // The context may have gone with its window during painting. Resetting the clip matters for a
    // CS_OWNDC context, which lives on after the release.
    if (winapi_internal::IsLiveDC(ps->hdc)) ps->hdc->s.clip.reset();
    if (IsLive(hwnd) && hwnd->client) {
        const RECT& r = ps->rcPaint;
        hwnd->client->update(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
    }
    ReleaseDC(hwnd, ps->hdc);
    return TRUE;
}

HDC GetDC(HWND hwnd) {
    if (!IsLive(hwnd)) return nullptr;
    // Attached widgets have no class, so the pointer is tested first.
    const bool own = hwnd->cls && (hwnd->cls->wc.style & CS_OWNDC);
    if (own) {
        // Made on first use and then handed out again on each call until the window is destroyed;
        // other windows get a new context per call.
        if (!hwnd->ownDC) {
            hwnd->ownDC = NewDC(hwnd);
            hwnd->ownDC->own = true;
        }
        return hwnd->ownDC;
    }
    return NewDC(hwnd);
}
