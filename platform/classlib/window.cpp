// TWindow: window objects bound to window handles.
#include "platform/classlib/window.h"

#include <algorithm>

#include "platform/classlib/application.h"
#include "platform/classlib/dc.h"
#include "platform/classlib/xmsg.h"
#include "platform/winapi/drawing/gdi_objects.h"
#include "platform/winapi/menus/menu.h"
#include "platform/winapi/system/resources.h"
#include "platform/winapi/windows/message_loop.h"

namespace {

// Name of the window property that holds the TWindow pointer. It is set on the first message of a
// window made here or by AttachHandle, and removed by DetachHandle or the destructor; between
// those points the handle leads back to its object.
const char* kObjectProperty = "kulmo_twindow";
const char* kClassName = "KulmoWindow";
// The object whose CreateWindowEx call is under way. Messages arrive before that call returns the
// handle, so the window procedure has to learn the object from here.
TWindow* creating = nullptr;

}  // namespace

LRESULT TWindowProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* window = static_cast<TWindow*>(GetProp(hwnd, kObjectProperty));
    if (!window && creating) {
        window = creating;
        // Cleared at once, because WM_CREATE creates the child windows from inside this creation
        // and each of them sets creating for itself.
        creating = nullptr;
        window->handle_ = hwnd;
        SetProp(hwnd, kObjectProperty, window);
    }
    if (!window) return DefWindowProc(hwnd, msg, wParam, lParam);
    // Handlers may cause further messages to the same window. A WM_COMMAND handler that resizes it
    // gets a nested WM_SIZE, which overwrites current_; without the restore below, a later
    // DefaultProcessing would pass on the WM_SIZE instead of the WM_COMMAND.
    const TWindow::Current saved = window->current_;
    window->current_ = {msg, wParam, lParam};
    LRESULT result = 0;
    // The last message a window gets, so the object lets go of the handle here and WindowProc does
    // not see it. The default runs first because DetachHandle clears oldProc_.
    if (msg == WM_NCDESTROY) {
        result = window->oldProc_ ? CallWindowProc(window->oldProc_, hwnd, msg, wParam, lParam)
                                  : DefWindowProc(hwnd, msg, wParam, lParam);
        window->DetachHandle();
        return result;
    }
    result = window->WindowProc(msg, wParam, lParam);
    window->current_ = saved;
    return result;
}

namespace {

void RegisterWindowClass() {
    static bool done = false;
    if (done) return;
    WNDCLASS wc;
    // Without CS_DBLCLKS Windows sends no WM_LBUTTONDBLCLK, and EvLButtonDblClk would not be
    // called.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = TWindowProcedure;
    wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    wc.lpszClassName = kClassName;
    RegisterClass(&wc);
    done = true;
}

}  // namespace

TWindow* GetWindowPtr(HWND hwnd) { return static_cast<TWindow*>(GetProp(hwnd, kObjectProperty)); }

// Passing a parent hands over ownership: the parent's destructor deletes this object. With a
// parent, Attr keeps its defaults, a visible child window of size zero.
TWindow::TWindow(TWindow* parent, const char* title, TModule* module)
    : parent_(parent), module_(module), title_(title ? title : "") {
    if (!parent) {
        Attr.Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
        Attr.X = Attr.Y = Attr.W = Attr.H = CW_USEDEFAULT;
    }
    if (parent_) parent_->AddChild(this);
}

TWindow::~TWindow() {
    inDestructor_ = true;
    // A copy, since each child's destructor calls RemoveChild on this object and so changes
    // children_ during the loop.
    std::vector<TWindow*> kids = children_;
    for (TWindow* child : kids) delete child;
    if (handle_) {
        HWND h = handle_;
        // The object is going away: the window's last messages take the default way.
        RemoveProp(h, kObjectProperty);
        // Once the property and procedure are replaced, the messages sent by DestroyWindow do not
        // reach the virtual hooks of a half-destroyed object. EvDestroy is therefore not called on
        // this path, nor is its PostQuitMessage for the main window.
        SetWindowLongPtr(h, GWLP_WNDPROC,
                         reinterpret_cast<LONG_PTR>(oldProc_ ? oldProc_ : &DefWindowProc));
        handle_ = nullptr;
        DestroyWindow(h);
    }
    if (parent_) parent_->RemoveChild(this);
}

void TWindow::AddChild(TWindow* child) {
    // A second entry for the same child would make the destructor delete it twice.
    if (std::find(children_.begin(), children_.end(), child) == children_.end())
        children_.push_back(child);
}

void TWindow::RemoveChild(TWindow* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

// Ownership moves with the parent: the old one no longer deletes this object and the new one will.
// After a null parent no window object owns it.
void TWindow::SetParent(TWindow* newParent) {
    if (newParent == parent_) return;
    if (parent_) parent_->RemoveChild(this);
    parent_ = newParent;
    if (parent_) parent_->AddChild(this);
    if (handle_) ::SetParent(handle_, parent_ ? parent_->handle_ : nullptr);
}

bool TWindow::IsWindow() const { return handle_ && ::IsWindow(handle_); }

// Searches direct children only, in the order they were added; with duplicate ids the first one
// wins.
TWindow* TWindow::ChildWithId(int id) const {
    for (TWindow* c : children_)
        if (c->Attr.Id == id) return c;
    return nullptr;
}

TModule* TWindow::GetModule() const { return module_ ? module_ : GetProgramModule(); }

TApplication* TWindow::GetApplication() const { return GetApplicationObject(); }

void TWindow::SetCaption(const char* title) {
    title_ = title ? title : "";
    if (handle_) SetWindowText(handle_, title_.c_str());
}

HWND TWindow::PerformCreate() {
    RegisterWindowClass();
    HWND parentHandle = parent_ ? parent_->handle_ : nullptr;
    HMENU menuOrId = nullptr;
    // CreateWindowEx uses one parameter for two things: the control id of a child window, or the
    // menu of a top-level one. A child's Attr.Menu is therefore ignored.
    if (Attr.Style & WS_CHILD)
        menuOrId = reinterpret_cast<HMENU>(uintptr_t(Attr.Id));
    else if (!Attr.Menu.IsNull())
        menuOrId = LoadMenu(GetModule()->GetInstance(), Attr.Menu);
    creating = this;
    HWND h =
        CreateWindowEx(Attr.ExStyle, kClassName, title_.c_str(), Attr.Style, Attr.X, Attr.Y, Attr.W,
                       Attr.H, parentHandle, menuOrId, GetModule()->GetInstance(), Attr.Param);
    // Normally the first message has cleared this already. If creation failed before any message,
    // a leftover pointer would bind this object to the next unrelated window.
    creating = nullptr;
    return h;
}

bool TWindow::Create() {
    if (handle_) return true;
    if ((Attr.Style & WS_CHILD) && (!parent_ || !parent_->handle_))
        throw TXOwl("a child window needs its parent's window first");
    HWND h = PerformCreate();
    if (!h) throw TXOwl("the window cannot be created");
    // A window made by the default PerformCreate was bound by its first message and set up in
    // WM_CREATE. If an override made a window of another class, handle_ is still null here and
    // WM_CREATE has passed, so both steps are done now.
    if (!handle_) {
        AttachHandle(h);
        SetupWindow();
    }
    return true;
}

void TWindow::AttachHandle(HWND hwnd) {
    if (!hwnd) return;
    handle_ = hwnd;
    // The property goes in before the procedure is swapped, so TWindowProcedure finds the object
    // from its first message on.
    SetProp(hwnd, kObjectProperty, this);
    oldProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TWindowProcedure)));
    // The window already used this procedure; calling it as the default would recurse without end.
    // Null selects DefWindowProc instead.
    if (oldProc_ == &TWindowProcedure) oldProc_ = nullptr;
    // A title given to the constructor is kept; otherwise the window's own text is taken over, up
    // to 255 characters.
    if (title_.empty()) {
        char text[256];
        GetWindowText(hwnd, text, sizeof text);
        title_ = text;
    }
}

void TWindow::DetachHandle() {
    if (handle_) RemoveProp(handle_, kObjectProperty);
    handle_ = nullptr;
    oldProc_ = nullptr;
}

void TWindow::SetupWindow() {
    // Works on a copy, so that setup code may add or remove children meanwhile. Children that
    // already have a window are skipped.
    for (TWindow* child : std::vector<TWindow*>(children_))
        if (!child->handle_) child->Create();
}

void TWindow::Destroy(int) {
    if (!handle_) return;
    // Runs while the handle is still valid. DestroyWindow then sends WM_NCDESTROY before it
    // returns, which clears handle_, so Create can make a new window for the same object.
    CleanupWindow();
    DestroyWindow(handle_);
}

// Children without a window are not asked, and the first refusal ends the questioning.
bool TWindow::CanClose() {
    for (TWindow* child : children_)
        if (child->handle_ && !child->CanClose()) return false;
    return true;
}

void TWindow::CloseWindow(int retVal) {
    TApplication* app = GetApplication();
    if (app && app->IsMainWindow(this)) {
        if (app->CanClose()) Destroy(retVal);
    } else if (CanClose()) {
        Destroy(retVal);
    }
}

void TWindow::Paint(TDC&, bool, TRect&) {}

bool TWindow::PreProcessMsg(MSG&) { return false; }

bool TWindow::IdleAction(long idleCount) {
    bool more = false;
    for (TWindow* child : std::vector<TWindow*>(children_))
        if (child->handle_) more |= child->IdleAction(idleCount);
    return more;
}

// This and the wrappers below do nothing without a window. The leading :: selects the Windows
// function; without it the method would find itself. The result tells whether the window was
// visible before, not whether the call succeeded.
bool TWindow::ShowWindow(int cmdShow) { return handle_ && ::ShowWindow(handle_, cmdShow); }
bool TWindow::IsWindowVisible() const { return handle_ && ::IsWindowVisible(handle_); }
void TWindow::Invalidate(bool erase) {
    if (handle_) ::InvalidateRect(handle_, nullptr, erase);
}
void TWindow::InvalidateRect(const TRect& rect, bool erase) {
    if (handle_) ::InvalidateRect(handle_, &rect, erase);
}
void TWindow::UpdateWindow() {
    if (handle_) ::UpdateWindow(handle_);
}
TRect TWindow::GetClientRect() const {
    TRect r;
    if (handle_) ::GetClientRect(handle_, &r);
    return r;
}
TRect TWindow::GetWindowRect() const {
    TRect r;
    if (handle_) ::GetWindowRect(handle_, &r);
    return r;
}
void TWindow::MoveWindow(int x, int y, int w, int h, bool repaint) {
    if (handle_) ::MoveWindow(handle_, x, y, w, h, repaint);
}
void TWindow::SetFocus() {
    if (handle_) ::SetFocus(handle_);
}
void TWindow::EnableWindow(bool enable) {
    if (handle_) ::EnableWindow(handle_, enable);
}
LRESULT TWindow::SendMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    return handle_ ? ::SendMessage(handle_, msg, wParam, lParam) : 0;
}
bool TWindow::PostMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    return handle_ && ::PostMessage(handle_, msg, wParam, lParam);
}

// Works from current_, not from arguments, so it is meaningful only while a message is being
// handled, and changing a hook's parameters does not alter what the default sees.
LRESULT TWindow::DefaultProcessing() {
    if (!handle_) return 0;
    return oldProc_
               ? CallWindowProc(oldProc_, handle_, current_.msg, current_.wParam, current_.lParam)
               : DefWindowProc(handle_, current_.msg, current_.wParam, current_.lParam);
}

LRESULT TWindow::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (DispatchMsg(msg, wParam, lParam, result)) return result;
    switch (msg) {
        case WM_CREATE: {
            const int r = EvCreate(*reinterpret_cast<CREATESTRUCT*>(lParam));
            // Children need this window's handle, which is bound by now. A result of -1 makes
            // CreateWindowEx fail, so no children are created then.
            if (r != -1 && handle_) SetupWindow();
            return r;
        }
        case WM_SIZE:
            EvSize(UINT(wParam), TSize(LOWORD(lParam), HIWORD(lParam)));
            return 0;
        case WM_PAINT:
            EvPaint();
            return 0;
        case WM_ERASEBKGND:
            return EvEraseBkgnd(reinterpret_cast<HDC>(wParam)) ? 1 : 0;
        case WM_COMMAND:
            return EvCommand(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        case WM_CLOSE:
            EvClose();
            return 0;
        case WM_DESTROY:
            EvDestroy();
            return 0;
        case WM_TIMER:
            EvTimer(UINT(wParam));
            return 0;
        case WM_LBUTTONDOWN:
            // Mouse coordinates are signed: with the mouse captured, a point 5 pixels left of the
            // client area arrives as 65531, and the int16_t cast turns it back into -5.
            EvLButtonDown(UINT(wParam), TPoint(int16_t(LOWORD(lParam)), int16_t(HIWORD(lParam))));
            return 0;
        case WM_LBUTTONUP:
            EvLButtonUp(UINT(wParam), TPoint(int16_t(LOWORD(lParam)), int16_t(HIWORD(lParam))));
            return 0;
        case WM_LBUTTONDBLCLK:
            EvLButtonDblClk(UINT(wParam), TPoint(int16_t(LOWORD(lParam)), int16_t(HIWORD(lParam))));
            return 0;
        case WM_MOUSEMOVE:
            EvMouseMove(UINT(wParam), TPoint(int16_t(LOWORD(lParam)), int16_t(HIWORD(lParam))));
            return 0;
        case WM_MOUSELEAVE:
            EvMouseLeave();
            return 0;
        case WM_INITMENUPOPUP:
            EvInitMenuPopup(reinterpret_cast<HMENU>(wParam), LOWORD(lParam), HIWORD(lParam) != 0);
            return 0;
        case WM_MENUSELECT:
            EvMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
            return 0;
        case WM_EXITMENULOOP:
            EvExitMenuLoop();
            return 0;
        default:
            break;
    }
    TApplication* app = GetApplication();
    // Only messages without a case above get here; for the main window the application's response
    // table is tried before the default.
    if (app && app->IsMainWindow(this) && app->DispatchMsg(msg, wParam, lParam, result))
        return result;
    return DefaultProcessing();
}

bool TWindow::RouteCommand(UINT id) {
    if (DispatchCommand(id)) return true;
    TApplication* app = GetApplication();
    return app && app->DispatchCommand(id);
}

bool TWindow::HasRoutedHandler(UINT id) {
    if (HasCommandHandler(id)) return true;
    // RouteCommand here does not ask the client, so a class that overrides CommandClient must also
    // route commands to it, or they would be enabled without running.
    if (TWindow* client = CommandClient();
        client && client != this && client->HasCommandHandler(id))
        return true;
    TApplication* app = GetApplication();
    return app && app->HasCommandHandler(id);
}

void TWindow::RouteCommandEnable(TCommandEnabler& ce) {
    // Finding an enabler is not enough: it must also have marked the command as handled, otherwise
    // the search goes on.
    if (DispatchCommandEnable(ce) && ce.WasHandled()) return;
    TApplication* app = GetApplication();
    if (app && app->DispatchCommandEnable(ce) && ce.WasHandled()) return;
    ce.Enable(HasRoutedHandler(ce.GetId()));
}

LRESULT TWindow::EvCommand(UINT id, HWND control, UINT notifyCode) {
    if (control) {
        if (DispatchNotify(id, notifyCode)) return 0;
        // Code 0 is a button click, which counts as a command when no notification entry took it.
        if (notifyCode == 0 && RouteCommand(id)) return 0;
        return DefaultProcessing();
    }
    if (notifyCode == 1) {
        // An accelerator: the command's enabler decides first.
        TCommandEnabler ce(id, handle_);
        RouteCommandEnable(ce);
        // A disabled command is swallowed here and does not reach the default. With neither an
        // enabler nor a handler for the id, RouteCommandEnable disables it, so the key does
        // nothing.
        if (!ce.GetEnabled()) return 0;
    }
    if (RouteCommand(id)) return 0;
    return DefaultProcessing();
}

int TWindow::EvCreate(CREATESTRUCT&) { return int(DefaultProcessing()); }
void TWindow::EvSize(UINT, const TSize&) { DefaultProcessing(); }

void TWindow::EvPaint() {
    TPaintDC dc(handle_);
    TRect rect(dc.Ps.rcPaint);
    Paint(dc, dc.Ps.fErase != 0, rect);
}

bool TWindow::EvEraseBkgnd(HDC) { return DefaultProcessing() != 0; }

void TWindow::EvClose() {
    TApplication* app = GetApplication();
    if (app && app->IsMainWindow(this)) {
        // The main window goes straight to Destroy after the application agrees; other windows
        // pass through the virtual CloseWindow.
        if (app->CanClose()) Destroy();
    } else {
        CloseWindow();
    }
}

void TWindow::EvDestroy() {
    TApplication* app = GetApplication();
    if (app && app->IsMainWindow(this)) PostQuitMessage(0);
    DefaultProcessing();
}

// The mouse, timer and menu hooks pass the message on unchanged. For an attached control that
// means its original procedure, so an override that omits this call takes away the control's own
// reaction.
void TWindow::EvTimer(UINT) { DefaultProcessing(); }
void TWindow::EvLButtonDown(UINT, const TPoint&) { DefaultProcessing(); }
void TWindow::EvLButtonUp(UINT, const TPoint&) { DefaultProcessing(); }
void TWindow::EvLButtonDblClk(UINT, const TPoint&) { DefaultProcessing(); }
void TWindow::EvMouseMove(UINT, const TPoint&) { DefaultProcessing(); }
void TWindow::EvMouseLeave() { DefaultProcessing(); }
void TWindow::EvInitMenuPopup(HMENU, UINT, bool) { DefaultProcessing(); }
void TWindow::EvMenuSelect(UINT, UINT, HMENU) { DefaultProcessing(); }
void TWindow::EvExitMenuLoop() { DefaultProcessing(); }
