// Showing, hiding, minimising and restoring windows; their places and sizes.
#include <QApplication>
#include <QLayout>

#include "platform/winapi/windows/window.h"
#include "platform/winapi/windows/window_internal.h"
#include "platform/winapi/windows/window_widgets.h"

namespace {

using winapi_internal::CaptionWidget;
using winapi_internal::IsLive;

// Shows, hides, minimises and moves windows by driving the Qt widget in hwnd->outer, and keeps the
// style bits, the iconic flag and restoreGeometry in step with it. ShowWindow chooses the path: a
// child becomes an icon by having its geometry changed here, while a top-level window is minimised
// and restored by Qt. The public calls test the handle with IsLive first. The steps that send
// WM_SIZE test it again, because a window procedure may destroy its own window.
bool IsChild(HWND hwnd) { return (hwnd->style & WS_CHILD) != 0; }

bool Activates(int cmdShow) {
    return cmdShow != SW_SHOWNOACTIVATE && cmdShow != SW_SHOWNA && cmdShow != SW_SHOWMINNOACTIVE;
}

// A child window becomes an icon within its parent, at the first free place.
void MinimizeChild(HWND hwnd) {
    QWidget* w = hwnd->outer;
    // A second minimise must not save the icon's place over the geometry to come back to.
    if (!hwnd->iconic) {
        hwnd->restoreGeometry = w->geometry();
        const QRect place = winapi_internal::IconPlace(hwnd);
        hwnd->iconic = true;
        if (auto* c = dynamic_cast<CaptionWidget*>(w)) {
            c->ShowAsIcon(true);
            w->setGeometry(place);
            SendMessage(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
        } else {
            w->setGeometry(place);
        }
    }
    // The WM_SIZE handler may have destroyed the window, and w with it.
    if (IsLive(hwnd)) w->show();
}

// Saves no geometry: Qt remembers the normal place, and showNormal() in RestoreFromIcon brings it
// back.
void MinimizeTopLevel(HWND hwnd, int cmdShow) {
    hwnd->iconic = true;
    if (cmdShow == SW_SHOWMINNOACTIVE) hwnd->outer->setAttribute(Qt::WA_ShowWithoutActivating);
    hwnd->outer->showMinimized();
}

// A minimised window comes back to its place and size. Answers whether the window is still
// there after its WM_SIZE.
bool RestoreFromIcon(HWND hwnd) {
    // Cleared before WM_SIZE goes out, so that a handler asking IsIconic gets FALSE.
    hwnd->iconic = false;
    QWidget* w = hwnd->outer;
    if (!IsChild(hwnd)) {
        w->showNormal();
        return true;
    }
    // The frame gets its full size back before ShowAsIcon(false) brings out the client area.
    w->setGeometry(hwnd->restoreGeometry);
    if (auto* c = dynamic_cast<CaptionWidget*>(w)) {
        c->ShowAsIcon(false);
        const QSize size = hwnd->client->size();
        // Width goes in the low word and height in the high word: 300 x 200 gives 200 * 65536 +
        // 300 = 13107500.
        SendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
                    MAKELPARAM(WORD(size.width()), WORD(size.height())));
        return IsLive(hwnd);
    }
    return true;
}

// A top-level window comes to the front with the keyboard; its client area takes the focus
// when nothing has it.
void BringToFront(HWND hwnd) {
    hwnd->outer->raise();
    hwnd->outer->activateWindow();
    if (hwnd->client && !QApplication::focusWidget()) hwnd->client->setFocus();
}

}  // namespace

BOOL ShowWindow(HWND hwnd, int cmdShow) {
    if (!IsLive(hwnd) || !hwnd->outer) return FALSE;
    QWidget* w = hwnd->outer;
    // The second half counts a child that was shown under a parent not yet on screen: isVisible()
    // is false there, but so is isHidden().
    const BOOL was = w->isVisible() || (hwnd->style & WS_VISIBLE && !w->isHidden());
    if (cmdShow == SW_HIDE) {
        w->hide();
        hwnd->style &= ~WS_VISIBLE;
        return was;
    }
    // Set for minimising too: an icon still counts as visible.
    hwnd->style |= WS_VISIBLE;
    const bool child = IsChild(hwnd);
    switch (cmdShow) {
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE:
            if (child)
                MinimizeChild(hwnd);
            else
                MinimizeTopLevel(hwnd, cmdShow);
            break;
        case SW_RESTORE:
        case SW_SHOWNORMAL:
            // When the window died during WM_SIZE, w dangles, so nothing more may be touched.
            if (hwnd->iconic && !RestoreFromIcon(hwnd)) return was;
            w->show();
            break;
        case SW_SHOWMAXIMIZED:
            if (child)
                w->show();
            else
                w->showMaximized();
            break;
        default:
            w->show();
            break;
    }
    if (!child && Activates(cmdShow)) BringToFront(hwnd);
    winapi_internal::ClientResized(hwnd);
    return was;
}

BOOL IsWindowVisible(HWND hwnd) {
    if (!IsLive(hwnd) || !hwnd->outer) return FALSE;
    // A child is visible only if its ancestors are, up to the first window without WS_CHILD. A
    // shown button in a hidden dialog passes the first turn and fails on the second.
    for (HWND h = hwnd; h; h = IsChild(h) ? h->parent : nullptr)
        if (!(h->style & WS_VISIBLE) || h->outer->isHidden()) return FALSE;
    return TRUE;
}

BOOL IsIconic(HWND hwnd) { return IsLive(hwnd) && hwnd->iconic; }

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    if (!IsLive(hwnd) || !hwnd->outer) return FALSE;
    hwnd->outer->setGeometry(x, y, std::max(0, width), std::max(0, height));
    if (auto* c = dynamic_cast<CaptionWidget*>(hwnd->outer.data()); c && hwnd->client)
        hwnd->client->setGeometry(c->ClientGeometry());
    // Lays out at once instead of at the next event, so that ClientResized runs after the client
    // area has its new size.
    if (hwnd->outer->layout()) hwnd->outer->layout()->activate();
    winapi_internal::ClientResized(hwnd);
    if (repaint) InvalidateRect(hwnd, nullptr, TRUE);
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* r) {
    if (!IsLive(hwnd) || !r) return FALSE;
    // A window without a separate client widget is measured by its outer one.
    QWidget* w = hwnd->client ? hwnd->client.data() : hwnd->outer.data();
    if (!w) return FALSE;
    r->left = r->top = 0;
    r->right = w->width();
    r->bottom = w->height();
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* r) {
    if (!IsLive(hwnd) || !r || !hwnd->outer) return FALSE;
    const QWidget* w = hwnd->outer;
    const QPoint tl = w->mapToGlobal(QPoint(0, 0));
    r->left = tl.x();
    r->top = tl.y();
    // Right and bottom lie just past the window: left 100 and width 50 give 150, where
    // QRect::right() would say 149.
    r->right = tl.x() + w->width();
    r->bottom = tl.y() + w->height();
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* p) {
    if (!IsLive(hwnd) || !p || !hwnd->client) return FALSE;
    // With the client area's corner at (100, 80) on the screen, (130, 90) becomes (30, 10),
    // written over the input.
    const QPoint l = hwnd->client->mapFromGlobal(QPoint(p->x, p->y));
    p->x = l.x();
    p->y = l.y();
    return TRUE;
}
