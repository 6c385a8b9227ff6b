// TFrameWindow: a window with a caption that holds a client window and, at top level, a menu
// and an accelerator table.
//
// A frame with WS_CHILD and WS_CAPTION (| WS_MINIMIZEBOX) sits at a fixed place in its
// parent's client area: it can be moved by its caption and minimised within the parent, and
// without WS_SYSMENU it cannot be closed by the user.
#pragma once

#include <memory>

#include "platform/classlib/menu_descr.h"
#include "platform/classlib/window.h"

class TFrameWindow : public TWindow {
  public:
    // Without a client window the frame is its own client. shrinkToClient: size the frame to
    // the client's size when created.
    TFrameWindow(TWindow* parent, const char* title = nullptr, TWindow* clientWnd = nullptr,
                 bool shrinkToClient = false, TModule* module = nullptr);
    ~TFrameWindow() override;

    TWindow* GetClientWindow() const { return client_; }
    TWindow* CommandClient() const override { return client_; }
    TWindow* SetClientWindow(TWindow* client);  // answers the previous client
    bool SetIcon(TModule* module, TResId id);   // null module: the program's
    HICON GetIcon() const { return icon_; }
    bool AssignMenu(TResId menuId);              // loads the menu resource
    void SetMenuDescr(const TMenuDescr& descr);  // the menu becomes a copy of the descriptor's
    const TMenuDescr* GetMenuDescr() const { return menuDescr_.get(); }
    HMENU GetMenu() const;

    void SetupWindow() override;
    bool PreProcessMsg(MSG& msg) override;  // translates the accelerator table
    bool IdleAction(long idleCount) override;
    bool RouteCommand(UINT id) override;  // frame, client, application
    void RouteCommandEnable(TCommandEnabler& ce) override;
    LRESULT EvCommand(UINT id, HWND control, UINT notifyCode) override;
    void EvSize(UINT sizeType, const TSize& size) override;
    void EvInitMenuPopup(HMENU popup, UINT index, bool sysMenu) override;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

  protected:
    virtual void LayoutClient();  // places the client window over the client area
    HACCEL accel_ = nullptr;

  private:
    void ShowIcon();  // WM_SETICON with the icon held
    TWindow* client_ = nullptr;
    HICON icon_ = nullptr;
    HMENU menu_ = nullptr;  // the menu shown (owned)
    std::unique_ptr<TMenuDescr> menuDescr_;
};
