// TFrameWindow: caption, client window, icon, menu and accelerators.
#include "platform/classlib/frame_window.h"

#include "platform/classlib/application.h"
#include "platform/winapi/menus/accelerator.h"
#include "platform/winapi/menus/menu.h"
#include "platform/winapi/system/resources.h"

namespace {

// Enables and checks one item of a popup by position.
class TMenuItemEnabler : public TCommandEnabler {
  public:
    TMenuItemEnabler(HMENU menu, UINT id, int position, HWND receiver)
        : TCommandEnabler(id, receiver), menu_(menu), position_(position) {}
    void Enable(bool enable) override {
        TCommandEnabler::Enable(enable);
        // MF_BYPOSITION is required because position_ is an index; without it the number would be
        // taken for a command id.
        EnableMenuItem(menu_, UINT(position_), MF_BYPOSITION | (enable ? MF_ENABLED : MF_GRAYED));
    }
    // Any state other than Checked removes the mark, so an undetermined state looks the same as
    // unchecked.
    void SetCheck(int state) override {
        TCommandEnabler::SetCheck(state);
        CheckMenuItem(menu_, UINT(position_),
                      MF_BYPOSITION | (state == Checked ? MF_CHECKED : MF_UNCHECKED));
    }

  private:
    HMENU menu_;
    int position_;
};

}  // namespace

// The unnamed bool is accepted but has no effect. A client given here is only styled and parented,
// as the frame has no window yet.
TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd, bool,
                           TModule* module)
    : TWindow(parent, title, module) {
    Attr.Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    Attr.X = Attr.Y = Attr.W = Attr.H = CW_USEDEFAULT;
    if (clientWnd) SetClientWindow(clientWnd);
}

TFrameWindow::~TFrameWindow() {
    if (icon_) DestroyIcon(icon_);
    if (accel_) DestroyAcceleratorTable(accel_);
}

// Returns the previous client, whose window is neither hidden nor destroyed here. Null leaves the
// frame without a client.
TWindow* TFrameWindow::SetClientWindow(TWindow* client) {
    TWindow* old = client_;
    client_ = client;
    if (client_) {
        // The client is a child window filling the frame's client area.
        if (!client_->GetHandle()) {
            // Styles are changed only before the client's window exists, as they take effect at
            // its creation. The frame styles must go, because a child window cannot also be a
            // popup.
            client_->Attr.Style &= ~uint32_t(WS_OVERLAPPEDWINDOW | WS_POPUP);
            client_->Attr.Style |= WS_CHILD | WS_VISIBLE;
        }
        client_->SetParent(this);
        if (GetHandle() && !client_->GetHandle()) client_->Create();
        LayoutClient();
    }
    return old;
}

bool TFrameWindow::SetIcon(TModule* module, TResId id) {
    TModule* m = module ? module : GetModule();
    HICON old = icon_;
    icon_ = LoadIcon(m->GetInstance(), id);
    // Before the window exists, SetupWindow gives it the icon.
    if (GetHandle()) ShowIcon();
    // The old icon is destroyed only after the window has been given the new one, so the window
    // does not keep a destroyed handle.
    if (old) DestroyIcon(old);
    return icon_ != nullptr;
}

void TFrameWindow::ShowIcon() {
    ::SendMessage(GetHandle(), WM_SETICON, 0, reinterpret_cast<LPARAM>(icon_));
}

// Without a window this just records the id and answers true, whether or not the menu exists. With
// one, a failed load leaves the current menu in place.
bool TFrameWindow::AssignMenu(TResId menuId) {
    Attr.Menu = menuId;
    if (GetHandle()) {
        HMENU m = LoadMenu(GetModule()->GetInstance(), menuId);
        if (!m) return false;
        HMENU old = ::GetMenu(GetHandle());
        ::SetMenu(GetHandle(), m);
        // SetMenu does not destroy the menu it replaces, so the old one would leak without this.
        if (old) DestroyMenu(old);
    }
    return true;
}

void TFrameWindow::SetMenuDescr(const TMenuDescr& descr) {
    menuDescr_ = std::make_unique<TMenuDescr>(descr);
    if (GetHandle()) {
        HMENU old = ::GetMenu(GetHandle());
        ::SetMenu(GetHandle(), menuDescr_->CopyMenu());
        if (old) DestroyMenu(old);
    }
}

HMENU TFrameWindow::GetMenu() const { return GetHandle() ? ::GetMenu(GetHandle()) : nullptr; }

void TFrameWindow::SetupWindow() {
    TWindow::SetupWindow();
    // A menu description takes the place of whatever menu the window was created with.
    if (menuDescr_) {
        HMENU old = ::GetMenu(GetHandle());
        ::SetMenu(GetHandle(), menuDescr_->CopyMenu());
        if (old) DestroyMenu(old);
    }
    if (!accel_ && !Attr.AccelTable.IsNull())
        accel_ = LoadAccelerators(GetModule()->GetInstance(), Attr.AccelTable);
    if (icon_) ShowIcon();
    LayoutClient();
}

bool TFrameWindow::PreProcessMsg(MSG& msg) {
    // Accelerators go first: a matching key becomes a command to the frame, and true reports the
    // message as consumed.
    if (accel_ && GetHandle() && TranslateAccelerator(GetHandle(), accel_, &msg)) return true;
    return TWindow::PreProcessMsg(msg);
}

bool TFrameWindow::IdleAction(long idleCount) { return TWindow::IdleAction(idleCount); }

// Offers the command to the frame, then the client, then the application, stopping at the first
// that takes it. Comparing client_ with this avoids asking the frame twice.
bool TFrameWindow::RouteCommand(UINT id) {
    if (DispatchCommand(id)) return true;
    if (client_ && client_ != this && client_->DispatchCommand(id)) return true;
    TApplication* app = GetApplication();
    return app && app->DispatchCommand(id);
}

void TFrameWindow::RouteCommandEnable(TCommandEnabler& ce) {
    // Finding an enabler entry is not enough; the search goes on until one has really set the
    // state.
    if (DispatchCommandEnable(ce) && ce.WasHandled()) return;
    if (client_ && client_ != this && client_->DispatchCommandEnable(ce) && ce.WasHandled()) return;
    TApplication* app = GetApplication();
    if (app && app->DispatchCommandEnable(ce) && ce.WasHandled()) return;
    // With no enabler deciding, the item is enabled exactly when a handler for its id can be
    // found, so commands nobody handles appear grayed.
    ce.Enable(HasRoutedHandler(ce.GetId()));
}

LRESULT TFrameWindow::EvCommand(UINT id, HWND control, UINT notifyCode) {
    return TWindow::EvCommand(id, control, notifyCode);
}

void TFrameWindow::EvSize(UINT sizeType, const TSize& size) {
    TWindow::EvSize(sizeType, size);
    LayoutClient();
}

void TFrameWindow::EvInitMenuPopup(HMENU popup, UINT index, bool sysMenu) {
    if (!sysMenu) {
        const int n = GetMenuItemCount(popup);
        for (int i = 0; i < n; ++i) {
            const UINT state = GetMenuState(popup, UINT(i), MF_BYPOSITION);
            // Separators carry no command and submenus get their own message when they open, so
            // neither is routed.
            if (state & (MF_SEPARATOR | MF_POPUP)) continue;
            TMenuItemEnabler ce(popup, GetMenuItemID(popup, i), i, GetHandle());
            RouteCommandEnable(ce);
        }
    }
    (void)index;
    DefaultProcessing();
}

LRESULT TFrameWindow::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    // The frame passes keyboard focus on to its client, so typing reaches the client after the
    // frame is activated.
    if (msg == WM_SETFOCUS && client_ && client_ != this && client_->GetHandle()) {
        client_->SetFocus();
        return 0;
    }
    return TWindow::WindowProc(msg, wParam, lParam);
}

void TFrameWindow::LayoutClient() {
    // These checks let SetClientWindow, SetupWindow and EvSize call this at any stage, including
    // before either window exists.
    if (!GetHandle() || !client_ || client_ == this || !client_->GetHandle()) return;
    const TRect r = GetClientRect();
    client_->MoveWindow(0, 0, r.Width(), r.Height(), false);
}
