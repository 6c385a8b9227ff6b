// Inside of windows: what a handle and a window class hold, and the calls on windows that the
// window system's own sources share. Private to them.
#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/winapi/windows/window.h"

// The menu bar of a top-level window, as the windows see it. menus/ makes it; the window
// deletes it when it goes.
class WindowMenuBar {
  public:
    virtual ~WindowMenuBar() = default;
    // Opens the top-level popup whose mnemonic is ch; false if none.
    virtual bool OpenByMnemonic(char ch) = 0;
    bool menuMode = false;  // the next character opens the popup of its mnemonic
};

// What the windows ask of the menus: a bar for a top-level window's menu, and the end of the menu
// of a top-level window that goes. menus/ gives them when the library loads.
struct WindowMenus {
    void (*attach)(HWND hwnd, HMENU menu) = nullptr;
    BOOL (*destroy)(HMENU menu) = nullptr;
};

struct WindowClass {
    WNDCLASS wc;
    std::string name;
};

struct HWND__ {
    WindowClass* cls = nullptr;  // null for attached widgets
    std::string className;
    WNDPROC proc = nullptr;
    QPointer<QWidget> outer;   // placed in the parent (frame and caption included)
    QPointer<QWidget> client;  // client area; parent of the children's widgets
    bool attached = false;     // a widget made elsewhere
    HWND parent = nullptr;
    std::vector<HWND> children;
    DWORD style = 0;
    DWORD exStyle = 0;
    int id = 0;
    HINSTANCE instance = nullptr;
    HMENU menu = nullptr;
    std::string text;
    std::vector<unsigned char> extra;
    LONG_PTR userData = 0;
    std::map<std::string, void*> props;
    QImage backing;   // the client area's picture
    QRegion invalid;  // the update region
    bool eraseNeeded = false;
    HDC ownDC = nullptr;  // CS_OWNDC
    bool destroying = false;
    bool iconic = false;
    QRect restoreGeometry;  // the outer widget's place before it became an icon
    QImage icon;            // the picture given with WM_SETICON
    WindowMenuBar* menuBar = nullptr;
};

namespace winapi_internal {

// The handles of the windows that exist; a handle leaves it when its window is destroyed.
std::set<HWND>& LiveWindows();
bool IsLive(HWND hwnd);
HWND TopLevelOf(HWND hwnd);
// The widget that holds a window's children (its client widget), or null for no live window.
QWidget* ParentWidgetFor(HWND parent);
// Takes a window out of its parent's list of children.
void UnlinkFromParent(HWND hwnd);
// The registered class of this name (case does not matter), or null.
WindowClass* FindWindowClass(LPCSTR className);
// Sizes the backing picture to the client widget; on a change invalidates all and sends WM_SIZE.
void ClientResized(HWND hwnd);
// Hands an input message to the filter, then to its window. Answers whether the filter took it.
bool DispatchInput(MSG& msg);
// The modifiers held during the input message being handled.
void SetCurrentModifiers(Qt::KeyboardModifiers mods);
Qt::KeyboardModifiers CurrentModifiers();
void SetWindowMenus(const WindowMenus& menus);
// Deletes the window's menu bar, when it has one.
void DetachMenuBar(HWND hwnd);
void KillTimersOf(HWND hwnd);
// The text a window keeps for itself, past its window procedure (what DefWindowProc answers
// for WM_GETTEXT and keeps for WM_SETTEXT).
void StoreWindowText(HWND hwnd, const char* text);
const std::string& StoredWindowText(HWND hwnd);
// The end of the session (session_end.h). Ends every open modal run as Cancel ends it,
// innermost first (modal_observer.cpp); makes the main message loop return to its top
// (message_loop.cpp); and, for that loop, calls the session-end handler once a signal was
// taken, answering whether it did (session_end.cpp).
void EndOpenModalRuns();
void InterruptMainLoop();
bool RunDueSessionEnd();

}  // namespace winapi_internal
