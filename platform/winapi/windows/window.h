// Window classes, window procedures and the operations on windows.
//
// A window is a Qt widget with a handle. Its window procedure receives WM_CREATE (lParam points to
// a CREATESTRUCT whose first field is the creation parameter), WM_SIZE, WM_PAINT, WM_ERASEBKGND,
// WM_CLOSE, WM_DESTROY, WM_COMMAND, WM_TIMER, key messages (WM_KEYDOWN, WM_CHAR, WM_SYSKEYDOWN,
// WM_SYSCHAR, WM_KEYUP) and mouse messages (WM_MOUSEMOVE .. WM_MBUTTONDBLCLK, client coordinates).
// Style bits (WS_*, CS_*) are in platform/winapi/styles.h.
#pragma once

#include "platform/winapi/messages.h"
#include "platform/winapi/styles.h"
#include "platform/winapi/types.h"

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// Class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr UINT CS_OWNDC = 0x0020;
constexpr UINT CS_CLASSDC = 0x0040;
constexpr UINT CS_PARENTDC = 0x0080;
constexpr UINT CS_NOCLOSE = 0x0200;
constexpr UINT CS_SAVEBITS = 0x0800;
constexpr UINT CS_BYTEALIGNCLIENT = 0x1000;
constexpr UINT CS_BYTEALIGNWINDOW = 0x2000;
constexpr UINT CS_GLOBALCLASS = 0x4000;

struct WNDCLASS {
    UINT style = 0;  // CS_ bits; CS_OWNDC gives each window one lasting device context
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;  // bytes reachable with Get/SetWindowLongPtr at offsets >= 0
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;  // filled by DefWindowProc's WM_ERASEBKGND; null: no erase
    LPCSTR lpszMenuName = nullptr;
    LPCSTR lpszClassName = nullptr;
};

ATOM RegisterClass(const WNDCLASS* wc);  // 0 when the name is taken or the class is bad
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* out);

constexpr int CW_USEDEFAULT = int(0x80000000);

// Creates a window of a registered class. Sends WM_NCCREATE and WM_CREATE (a WM_CREATE answer of
// -1 destroys it and gives null), then WM_SIZE. For a child window hMenu is its control id.
// WS_VISIBLE shows it at once. Top-level windows with WS_CHILD unset become Qt top-level windows.
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                    void* createParam);
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* createParam);
BOOL DestroyWindow(HWND hwnd);  // WM_DESTROY to it and its children, then gone
BOOL IsWindow(HWND hwnd);

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);  // synchronous
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);     // from the loop, later

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

BOOL ShowWindow(HWND hwnd, int cmdShow);  // answers whether it was visible before
BOOL IsWindowVisible(HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL GetClientRect(HWND hwnd, RECT* r);  // (0, 0, client width, client height)
BOOL GetWindowRect(HWND hwnd, RECT* r);  // outer rectangle in screen coordinates
BOOL ScreenToClient(HWND hwnd, POINT* p);
HWND GetParent(HWND hwnd);
HWND SetParent(HWND hwnd, HWND newParent);
HWND GetDlgItem(HWND parent, int id);  // the child with this control id
int GetDlgCtrlID(HWND hwnd);

BOOL SetWindowText(HWND hwnd, LPCSTR text);
int GetWindowText(HWND hwnd, LPSTR buffer, int maxCount);
int GetWindowTextLength(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND GetActiveWindow();  // the active top-level window, or null

// Window data: negative indexes below; offsets >= 0 reach the class's cbWndExtra bytes.
constexpr int GWLP_WNDPROC = -4;
constexpr int GWLP_HINSTANCE = -6;
constexpr int GWLP_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWLP_USERDATA = -21;
LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);  // answers the previous value

// Named properties of a window.
BOOL SetProp(HWND hwnd, LPCSTR name, void* value);
void* GetProp(HWND hwnd, LPCSTR name);
void* RemoveProp(HWND hwnd, LPCSTR name);

// Painting requests. The update region collects invalidated areas; WM_PAINT follows from the
// loop (or at once through UpdateWindow) while it is not empty. BeginPaint empties it.
BOOL InvalidateRect(HWND hwnd, const RECT* r, BOOL erase);  // null: the whole client area
BOOL ValidateRect(HWND hwnd, const RECT* r);
BOOL UpdateWindow(HWND hwnd);                        // WM_PAINT now, when anything is invalid
BOOL GetUpdateRect(HWND hwnd, RECT* r, BOOL erase);  // FALSE when nothing is invalid
