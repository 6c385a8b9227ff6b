// TWindow: the class library's window object. It owns its window handle and its child window
// objects (deleted with it), and dispatches its messages through its response table and the
// virtual Ev hooks below.
#pragma once

#include <string>
#include <vector>

#include "platform/classlib/geometry.h"
#include "platform/classlib/module.h"
#include "platform/classlib/response_table.h"
#include "platform/winapi/styles.h"
#include "platform/winapi/windows/window.h"

class TApplication;
class TDC;

// Creation attributes, read by Create.
struct TWindowAttr {
    uint32_t Style = WS_CHILD | WS_VISIBLE;
    uint32_t ExStyle = 0;
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    int Id = 0;             // control id of a child window
    TResId Menu;            // menu resource of a top-level window
    TResId AccelTable;      // accelerator table (frames)
    void* Param = nullptr;  // creation parameter
};

class TWindow : public TEventHandler {
  public:
    // parent null: a top-level window (style WS_OVERLAPPEDWINDOW, default place and size).
    // module null: the program's module.
    explicit TWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
    ~TWindow() override;  // destroys the window and deletes the child window objects
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    TWindowAttr Attr;

    HWND GetHandle() const { return handle_; }
    operator HWND() const { return handle_; }
    bool IsWindow() const;
    TWindow* GetParentO() const { return parent_; }
    void SetParent(TWindow* newParent);  // before Create only
    const std::vector<TWindow*>& Children() const { return children_; }
    TWindow* ChildWithId(int id) const;
    TModule* GetModule() const;
    TApplication* GetApplication() const;
    int GetId() const { return Attr.Id; }
    const char* GetCaption() const { return title_.c_str(); }
    void SetCaption(const char* title);

    // Creates the window (and through SetupWindow the windows of its children). Throws TXOwl
    // when the window cannot be created; answers true, also when it exists already.
    virtual bool Create();
    virtual void SetupWindow();  // creates the children's windows
    virtual void CleanupWindow() {}
    virtual void Destroy(int retVal = 0);      // destroys the window; the object stays
    virtual bool CanClose();                   // asks every child
    virtual void CloseWindow(int retVal = 0);  // CanClose, then Destroy (main window: the app's)
    virtual void Paint(TDC& dc, bool erase, TRect& rect);  // from WM_PAINT; draws nothing
    virtual bool PreProcessMsg(MSG& msg);                  // before dispatch; true when dealt with
    virtual bool IdleAction(long idleCount);  // passes to the children; true for more idle calls

    bool ShowWindow(int cmdShow);
    void Show(int cmdShow = SW_SHOW) { ShowWindow(cmdShow); }
    void Hide() { ShowWindow(SW_HIDE); }
    bool IsWindowVisible() const;
    void Invalidate(bool erase = true);
    void InvalidateRect(const TRect& rect, bool erase = true);
    void UpdateWindow();
    TRect GetClientRect() const;
    TRect GetWindowRect() const;
    void MoveWindow(int x, int y, int w, int h, bool repaint = false);
    void SetFocus();
    void EnableWindow(bool enable);
    LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    bool PostMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

    // Message dispatch: response table entries first, then the Ev hooks, then the default.
    virtual LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultProcessing();  // the default answer to the message being handled

    // Commands: RouteCommand runs the handler of the command chain (this window's table, for a
    // frame its client's, then the application's); RouteCommandEnable asks the chain's enabler
    // and, when none answers, enables the command exactly when a handler exists.
    virtual bool RouteCommand(UINT id);
    virtual void RouteCommandEnable(TCommandEnabler& ce);
    bool HasRoutedHandler(UINT id);
    // The window whose table the chain asks after this one's: a frame's client; null here.
    virtual TWindow* CommandClient() const { return nullptr; }

    // Asked by a decoration of this window (a tool bar, a status bar): show the hint of command
    // id (-1: take the hint away), and lay the decorations out again after one of them changed
    // its size. A decorated frame does both; other windows do nothing.
    virtual void HintCommand(int) {}
    virtual void DecorationChangedSize() {}

    virtual LRESULT EvCommand(UINT id, HWND control, UINT notifyCode);
    virtual void EvCommandEnable(TCommandEnabler& ce) { RouteCommandEnable(ce); }
    virtual int EvCreate(CREATESTRUCT& cs);
    virtual void EvSize(UINT sizeType, const TSize& size);
    virtual void EvPaint();
    virtual bool EvEraseBkgnd(HDC dc);
    virtual void EvClose();
    virtual void EvDestroy();
    virtual void EvTimer(UINT timerId);
    virtual void EvLButtonDown(UINT modKeys, const TPoint& point);
    virtual void EvLButtonUp(UINT modKeys, const TPoint& point);
    virtual void EvLButtonDblClk(UINT modKeys, const TPoint& point);
    virtual void EvMouseMove(UINT modKeys, const TPoint& point);
    virtual void EvMouseLeave();
    virtual void EvInitMenuPopup(HMENU popup, UINT index, bool sysMenu);
    virtual void EvMenuSelect(UINT item, UINT flags, HMENU menu);
    virtual void EvExitMenuLoop();

  protected:
    // Makes the window; the default uses the class library's window class with Attr.
    virtual HWND PerformCreate();
    // Binds this object to a window made elsewhere (a dialog, a control) and routes its
    // messages through WindowProc; the old window procedure becomes the default.
    void AttachHandle(HWND hwnd);

  private:
    friend LRESULT TWindowProcedure(HWND, UINT, WPARAM, LPARAM);
    void AddChild(TWindow* child);
    void RemoveChild(TWindow* child);
    void DetachHandle();

    TWindow* parent_;
    TModule* module_;
    std::string title_;
    std::vector<TWindow*> children_;
    HWND handle_ = nullptr;
    WNDPROC oldProc_ = nullptr;  // for attached windows
    struct Current {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
    };
    Current current_{};
    bool inDestructor_ = false;
};

// The window object of a handle, or null.
TWindow* GetWindowPtr(HWND hwnd);
