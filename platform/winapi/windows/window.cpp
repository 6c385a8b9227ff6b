// Window handles and their life: creation, destruction, sending messages, parents and children,
// the enabled state, focus and activation.
#include "platform/winapi/windows/window.h"

#include <QApplication>
#include <QLayout>
#include <algorithm>

#include "platform/winapi/drawing/gdi_internal.h"
#include "platform/winapi/windows/qt_bridge.h"
#include "platform/winapi/windows/window_internal.h"
#include "platform/winapi/windows/window_widgets.h"

namespace winapi_internal {

// The set is built on the first call, so it exists whichever source asks first. NewHandle puts a
// handle in and DestroyWindow takes it out just before the delete.
std::set<HWND>& LiveWindows() {
    static std::set<HWND> live;
    return live;
}

// Compares the pointer by value and never dereferences it, so a handle whose window is already
// deleted may be asked about. A window in the middle of DestroyWindow still counts as live, which
// lets it receive WM_DESTROY and WM_NCDESTROY.
bool IsLive(HWND hwnd) { return hwnd && LiveWindows().count(hwnd) != 0; }

// Stops at the first window without WS_CHILD, even when that one has an owner: for a button in a
// dialog owned by a main window the answer is the dialog.
HWND TopLevelOf(HWND hwnd) {
    while (IsLive(hwnd) && (hwnd->style & WS_CHILD) && hwnd->parent) hwnd = hwnd->parent;
    return IsLive(hwnd) ? hwnd : nullptr;
}

QWidget* ParentWidgetFor(HWND parent) {
    if (!parent || !IsLive(parent)) return nullptr;
    return parent->client ? parent->client.data() : parent->outer.data();
}

void UnlinkFromParent(HWND hwnd) {
    if (hwnd->parent && IsLive(hwnd->parent)) {
        auto& siblings = hwnd->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
    }
}

// Both pointers are null until SetWindowMenus is called, so the callers test each before using it.
WindowMenus& Menus() {
    static WindowMenus menus;
    return menus;
}

void SetWindowMenus(const WindowMenus& menus) { Menus() = menus; }

void DetachMenuBar(HWND hwnd) {
    if (!IsLive(hwnd) || !hwnd->menuBar) return;
    delete hwnd->menuBar;
    hwnd->menuBar = nullptr;
}

}  // namespace winapi_internal

namespace {

using winapi_internal::CaptionWidget;
using winapi_internal::IsLive;
using winapi_internal::SurfaceWidget;
using winapi_internal::TopLevelWidget;

// Where a new window goes and how large it is, CW_USEDEFAULT filled in.
struct Placement {
    int x, y, width, height;
};

// A y or height below -30000 counts as unset too, while x and width react to CW_USEDEFAULT alone.
// For example, y = -32000 becomes 60 for a top-level window and 0 for a child.
Placement DefaultPlacement(bool child, int x, int y, int width, int height) {
    if (x == CW_USEDEFAULT) x = child ? 0 : 60;
    if (y == CW_USEDEFAULT || y < -30000) y = child ? 0 : 60;
    // The default top-level size leaves room for a tool bar of some twenty buttons.
    if (width == CW_USEDEFAULT) width = child ? 0 : 800;
    if (height == CW_USEDEFAULT || height < -30000) height = child ? 0 : 560;
    return {x, y, width, height};
}

// A handle of the class, among the live windows and its parent's children; no widgets yet.
HWND NewHandle(WindowClass* cls, DWORD exStyle, LPCSTR windowName, DWORD style, HWND parent,
               HMENU menuOrId, HINSTANCE instance) {
    HWND hwnd = new HWND__;
    hwnd->cls = cls;
    hwnd->className = cls->name;
    hwnd->proc = cls->wc.lpfnWndProc;
    hwnd->style = style;
    hwnd->exStyle = exStyle;
    hwnd->instance = instance;
    // A dead parent is treated as none. Children never get here with one, since CreateWindowEx has
    // refused them.
    hwnd->parent = IsLive(parent) ? parent : nullptr;
    hwnd->text = windowName ? windowName : "";
    // The extra bytes start as zero. The clamp matters because a negative count cast to size_t
    // would ask for an enormous block.
    hwnd->extra.assign(size_t(std::max(0, cls->wc.cbWndExtra)), 0);
    // One argument carries two meanings: the control id of a child, the menu of any other window.
    if (style & WS_CHILD)
        hwnd->id = int(reinterpret_cast<uintptr_t>(menuOrId));
    else
        hwnd->menu = menuOrId;
    // Must come before the first message, because SendMessage drops whatever is sent to a handle
    // outside this set.
    winapi_internal::LiveWindows().insert(hwnd);
    // Owned top-level windows are listed here as well as true children, so DestroyWindow on the
    // owner takes them along.
    if (hwnd->parent) hwnd->parent->children.push_back(hwnd);
    return hwnd;
}

// The widgets of a new window, hidden: a top-level window around its surface, a child with a
// caption in a caption widget, any other child a bare surface.
void BuildWidgets(HWND hwnd, const Placement& at) {
    const bool child = (hwnd->style & WS_CHILD) != 0;
    QWidget* parentWidget = winapi_internal::ParentWidgetFor(hwnd->parent);
    if (!child) {
        auto* top = new TopLevelWidget(hwnd);
        auto* surface = new SurfaceWidget(hwnd, top);
        top->layout()->addWidget(surface);
        top->setWindowTitle(QString::fromLatin1(hwnd->text.c_str()));
        // Qt::Window keeps an owned window separate instead of embedding it in the owner.
        // Reparenting moves a widget, so the geometry is set afterwards.
        if (parentWidget) top->setParent(parentWidget->window(), Qt::Window);
        top->setGeometry(at.x, at.y, std::max(1, at.width), std::max(1, at.height));
        hwnd->outer = top;
        hwnd->client = surface;
    } else if ((hwnd->style & WS_CAPTION) == WS_CAPTION) {
        auto* frame = new CaptionWidget(hwnd, parentWidget);
        auto* surface = new SurfaceWidget(hwnd, frame);
        hwnd->outer = frame;
        hwnd->client = surface;
        frame->setGeometry(at.x, at.y, std::max(0, at.width), std::max(0, at.height));
        surface->setGeometry(frame->ClientGeometry());
    } else {
        auto* surface = new SurfaceWidget(hwnd, parentWidget);
        surface->setGeometry(at.x, at.y, std::max(0, at.width), std::max(0, at.height));
        // Outer and client are the same widget here, so code that handles both in turn meets it
        // twice.
        hwnd->outer = surface;
        hwnd->client = surface;
    }
    // An explicit hide keeps a child hidden when its parent is shown, until the child is shown
    // itself.
    hwnd->outer->hide();
    if (hwnd->style & WS_DISABLED) hwnd->outer->setEnabled(false);
    // Qt would otherwise put off the layout, and StartBackingPicture needs the surface's real size
    // right after this.
    if (!child && hwnd->outer->layout()) hwnd->outer->layout()->activate();
}

// The client area's picture exists from the start, so that contexts work during WM_CREATE.
void StartBackingPicture(HWND hwnd) {
    // Matching the client size now means that a GetDC during WM_CREATE finds nothing to resize and
    // so sends no early WM_SIZE.
    hwnd->backing = QImage(hwnd->client->size(), QImage::Format_RGB32);
    hwnd->backing.fill(Qt::white);
    hwnd->invalid = QRegion(hwnd->backing.rect());
    hwnd->eraseNeeded = true;
}

// WM_NCCREATE, the menu bar, WM_CREATE, then WM_SIZE. A refusal destroys the window; answers
// whether the window is still there.
bool SendCreationMessages(HWND hwnd, CREATESTRUCT& cs) {
    const bool child = (hwnd->style & WS_CHILD) != 0;
    if (!SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        DestroyWindow(hwnd);
        return false;
    }
    // The bar is attached before WM_CREATE, so the window procedure already finds it there.
    if (!child && hwnd->menu && winapi_internal::Menus().attach)
        winapi_internal::Menus().attach(hwnd, hwnd->menu);
    if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return false;
    }
    // The procedure may have destroyed its own window during WM_CREATE without answering -1; the
    // handle is then freed memory.
    if (!IsLive(hwnd)) return false;
    if (!child && hwnd->outer->layout()) hwnd->outer->layout()->activate();
    const QSize size = hwnd->backing.size();
    // Sent by hand because the picture was made at the client's size, so ClientResized alone could
    // see no change and stay silent. If the client has changed size since, the ClientResized below
    // follows with a second WM_SIZE.
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(size.width()), WORD(size.height())));
    if (!IsLive(hwnd)) return false;
    winapi_internal::ClientResized(hwnd);
    return IsLive(hwnd);
}

// Lets the widgets of a destroyed window go: its own are deleted, an attached one loses its mark.
void ReleaseWidgets(HWND hwnd) {
    // An attached widget was made elsewhere and stays with its maker; it only stops pointing to
    // this handle.
    if (hwnd->attached) {
        if (hwnd->outer) winapi_internal::SetHandleOnWidget(hwnd->outer, nullptr);
        return;
    }
    if (hwnd->client) winapi_internal::ForgetWidget(hwnd->client);
    if (hwnd->outer) {
        winapi_internal::ForgetWidget(hwnd->outer);
        // Deletion waits for the event loop, because the destruction may have been started from
        // one of this widget's own event handlers. A separate client surface goes with it as its
        // Qt child.
        hwnd->outer->deleteLater();
    }
}

}  // namespace

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                    void* createParam) {
    WindowClass* cls = winapi_internal::FindWindowClass(className);
    if (!cls) return nullptr;
    const bool child = (style & WS_CHILD) != 0;
    // Checked before anything is allocated, so a refusal leaves nothing to undo.
    if (child && !IsLive(parent)) return nullptr;
    HWND hwnd = NewHandle(cls, exStyle, windowName, style, parent, menuOrId, instance);
    const Placement at = DefaultPlacement(child, x, y, width, height);
    BuildWidgets(hwnd, at);
    StartBackingPicture(hwnd);
    // Carries the filled-in placement, not CW_USEDEFAULT: a top-level window with all defaults
    // reads 60, 60, 800, 560. It lives on this stack frame, so a procedure may use the pointer
    // only while handling the message.
    CREATESTRUCT cs{.lpCreateParams = createParam,
                    .hInstance = instance,
                    .hMenu = menuOrId,
                    .hwndParent = parent,
                    .cy = at.height,
                    .cx = at.width,
                    .y = at.y,
                    .x = at.x,
                    .style = LONG(style),
                    .lpszName = windowName,
                    .lpszClass = className,
                    .dwExStyle = exStyle};
    // On false the handle has already been deleted and must not be touched.
    if (!SendCreationMessages(hwnd, cs)) return nullptr;
    if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
    return IsLive(hwnd) ? hwnd : nullptr;
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* createParam) {
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menuOrId,
                          instance, createParam);
}

BOOL DestroyWindow(HWND hwnd) {
    // The flag stops re-entry: a procedure that calls DestroyWindow from its own WM_DESTROY gets
    // FALSE instead of a second teardown.
    if (!IsLive(hwnd) || hwnd->destroying) return FALSE;
    hwnd->destroying = true;
    if (hwnd->outer) hwnd->outer->hide();
    // The parent hears WM_DESTROY while its children still exist, and WM_NCDESTROY once they are
    // gone.
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    // A copy, because each child removes itself from the parent's list while the loop runs. A
    // child that went along with an earlier one fails the live test and is skipped.
    const std::vector<HWND> kids = hwnd->children;
    for (HWND c : kids) DestroyWindow(c);
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    winapi_internal::KillTimersOf(hwnd);
    winapi_internal::DetachMenuBar(hwnd);
    // A top-level window's menu goes with it.
    if (!(hwnd->style & WS_CHILD) && hwnd->menu && winapi_internal::Menus().destroy)
        winapi_internal::Menus().destroy(hwnd->menu);
    hwnd->menu = nullptr;
    winapi_internal::DestroyDCsOf(hwnd);
    hwnd->ownDC = nullptr;
    winapi_internal::UnlinkFromParent(hwnd);
    // From here on IsLive answers false, so calls made with the old handle are turned away before
    // its memory is released.
    winapi_internal::LiveWindows().erase(hwnd);
    ReleaseWidgets(hwnd);
    delete hwnd;
    return TRUE;
}

BOOL IsWindow(HWND hwnd) { return IsLive(hwnd) && !hwnd->destroying; }

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(hwnd, msg, wParam, lParam) : DefWindowProc(hwnd, msg, wParam, lParam);
}

// Runs the procedure on the caller's stack. It may destroy the window, so a caller must ask IsLive
// again before touching the handle. The procedure is read at each call, so one set through
// GWLP_WNDPROC gets the very next message.
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!IsLive(hwnd)) return 0;
    return CallWindowProc(hwnd->proc, hwnd, msg, wParam, lParam);
}

HWND GetParent(HWND hwnd) { return IsLive(hwnd) ? hwnd->parent : nullptr; }

HWND SetParent(HWND hwnd, HWND newParent) {
    if (!IsLive(hwnd)) return nullptr;
    HWND old = hwnd->parent;
    winapi_internal::UnlinkFromParent(hwnd);
    hwnd->parent = IsLive(newParent) ? newParent : nullptr;
    if (hwnd->parent) hwnd->parent->children.push_back(hwnd);
    // Only a child's widget moves into the new parent; for other windows just the handle's links
    // change.
    if (hwnd->outer && (hwnd->style & WS_CHILD)) {
        // Qt hides a widget when it is reparented, so its state is noted and restored. isHidden is
        // asked because a shown child inside a hidden parent is not visible either.
        const bool visible = !hwnd->outer->isHidden();
        hwnd->outer->setParent(winapi_internal::ParentWidgetFor(hwnd->parent));
        if (visible) hwnd->outer->show();
    }
    return old;
}

// Looks at direct children only, in list order, so of two with the same id the one added first is
// found.
HWND GetDlgItem(HWND parent, int id) {
    if (!IsLive(parent)) return nullptr;
    for (HWND c : parent->children)
        if (c->id == id) return c;
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) { return IsLive(hwnd) ? hwnd->id : 0; }

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    if (!IsLive(hwnd)) return FALSE;
    const BOOL wasDisabled = (hwnd->style & WS_DISABLED) != 0;
    if (enable)
        hwnd->style &= ~WS_DISABLED;
    else
        hwnd->style |= WS_DISABLED;
    if (hwnd->outer) hwnd->outer->setEnabled(enable != 0);
    // Both sides are 0 or 1 and differ only on a real change: enabling a disabled window compares
    // 1 with 0 and sends WM_ENABLE, enabling an enabled one compares 0 with 0 and sends nothing.
    if (wasDisabled != !enable) SendMessage(hwnd, WM_ENABLE, enable ? 1 : 0, 0);
    // Answers the earlier state, not success: TRUE means the window was disabled before.
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) { return IsLive(hwnd) && !(hwnd->style & WS_DISABLED); }

HWND SetFocus(HWND hwnd) {
    // Read before the focus moves. A null or dead handle moves nothing and still gets the current
    // holder.
    HWND old = GetFocus();
    if (IsLive(hwnd)) {
        QWidget* w = hwnd->client ? hwnd->client.data() : hwnd->outer.data();
        if (w) w->setFocus(Qt::OtherFocusReason);
    }
    return old;
}

HWND GetFocus() { return WindowOfWidget(QApplication::focusWidget()); }

HWND GetActiveWindow() {
    QWidget* w = QApplication::activeWindow();
    HWND h = WindowOfWidget(w);
    // Qt's active window may map to a handle that is itself a child, so the climb ends at its
    // top-level window.
    return h ? winapi_internal::TopLevelOf(h) : nullptr;
}
