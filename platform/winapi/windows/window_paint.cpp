// The client area's backing picture and update region: invalidating, validating, updating.
#include <QPainter>

#include "platform/winapi/drawing/device_context.h"
#include "platform/winapi/windows/window.h"
#include "platform/winapi/windows/window_internal.h"

namespace winapi_internal {

void ClientResized(HWND hwnd) {
    if (!IsLive(hwnd) || hwnd->attached || !hwnd->client) return;
    const QSize size = hwnd->client->size();
    if (size == hwnd->backing.size()) return;
    QImage fresh(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    fresh.fill(Qt::white);
    if (!hwnd->backing.isNull()) {
        QPainter p(&fresh);
        p.drawImage(0, 0, hwnd->backing);
    }
    hwnd->backing = fresh;
    hwnd->invalid = QRegion(QRect(QPoint(0, 0), size));
    hwnd->eraseNeeded = true;
    const UINT kind = hwnd->iconic ? SIZE_MINIMIZED : SIZE_RESTORED;
    SendMessage(hwnd, WM_SIZE, kind, MAKELPARAM(WORD(size.width()), WORD(size.height())));
    if (IsLive(hwnd) && hwnd->client) hwnd->client->update();
}

}  // namespace winapi_internal

namespace {
using winapi_internal::IsLive;
}  // namespace

BOOL InvalidateRect(HWND hwnd, const RECT* r, BOOL erase) {
    if (!IsLive(hwnd) || !hwnd->client || hwnd->attached) return FALSE;
    winapi_internal::ClientResized(hwnd);
    const QRect all(QPoint(0, 0), hwnd->client->size());
    const QRect area =
        r ? QRect(QPoint(r->left, r->top), QPoint(r->right - 1, r->bottom - 1)) & all : all;
    if (area.isEmpty()) return TRUE;
    hwnd->invalid += area;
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
    if (r) SetRect(r, b.left(), b.top(), b.left() + b.width(), b.top() + b.height());
    if (erase && !b.isEmpty() && hwnd->eraseNeeded) {
        HDC dc = GetDC(hwnd);
        if (SendMessage(hwnd, WM_ERASEBKGND, WPARAM(dc), 0)) hwnd->eraseNeeded = false;
        ReleaseDC(hwnd, dc);
    }
    return !b.isEmpty();
}
