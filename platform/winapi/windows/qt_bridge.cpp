// Where windows meet Qt: the widgets of handles, the handles of widgets, and handles for widgets
// made elsewhere.
#include "platform/winapi/windows/qt_bridge.h"

#include "platform/winapi/windows/window_internal.h"
#include "platform/winapi/windows/window_widgets.h"

namespace {
using winapi_internal::IsLive;
}  // namespace

QWidget* WidgetOfWindow(HWND hwnd) { return IsLive(hwnd) ? hwnd->outer.data() : nullptr; }

QWidget* ClientWidgetOfWindow(HWND hwnd) {
    if (!IsLive(hwnd)) return nullptr;
    return hwnd->client ? hwnd->client.data() : hwnd->outer.data();
}

// Climbs the parent chain, so a plain widget inside a window answers that window. Handles no
// longer live are passed over.
HWND WindowOfWidget(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (HWND h = winapi_internal::HandleOnWidget(w); IsLive(h)) return h;
    return nullptr;
}

HWND AttachWidgetWindow(QWidget* widget, HWND parent, int id, WNDPROC proc, LPCSTR className) {
    if (!widget) return nullptr;
    HWND hwnd = new HWND__;
    hwnd->attached = true;
    hwnd->className = className ? className : "";
    hwnd->proc = proc;
    hwnd->outer = widget;
    hwnd->client = widget;
    hwnd->id = id;
    // A dead parent handle counts as none; the window is still made, but without a parent.
    hwnd->parent = IsLive(parent) ? parent : nullptr;
    hwnd->style = WS_CHILD | (widget->isHidden() ? 0u : WS_VISIBLE);
    winapi_internal::LiveWindows().insert(hwnd);
    if (hwnd->parent) {
        hwnd->parent->children.push_back(hwnd);
        if (QWidget* pw = winapi_internal::ParentWidgetFor(hwnd->parent);
            pw && widget->parentWidget() != pw)
            widget->setParent(pw);
    }
    winapi_internal::SetHandleOnWidget(widget, hwnd);
    // Runs when Qt destroys the widget. Both pointers are cleared before DestroyWindow, so it
    // finds no half-destroyed widget to work on; the live check covers a window that was destroyed
    // first.
    QObject::connect(widget, &QObject::destroyed, [hwnd]() {
        if (!IsLive(hwnd)) return;
        hwnd->outer = nullptr;
        hwnd->client = nullptr;
        DestroyWindow(hwnd);
    });
    return hwnd;
}

QImage WindowPicture(HWND hwnd) {
    if (!IsLive(hwnd)) return QImage();
    // An attached widget paints itself, so its picture is rendered afresh by grab(); other windows
    // answer the backing picture they keep.
    if (hwnd->attached && hwnd->outer) return hwnd->outer->grab().toImage();
    return hwnd->backing;
}
