// DefWindowProc: what a window does with the messages its own procedure leaves alone.
#include <QIcon>
#include <QPixmap>

#include "platform/winapi/dialog_text.h"
#include "platform/winapi/drawing/device_context.h"
#include "platform/winapi/drawing/drawing.h"
#include "platform/winapi/drawing/gdi_internal.h"
#include "platform/winapi/windows/window.h"
#include "platform/winapi/windows/window_internal.h"

namespace {

using winapi_internal::IsLive;
using winapi_internal::TopLevelOf;

// Validates the update region without drawing.
void PaintNothing(HWND hwnd) {
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    EndPaint(hwnd, &ps);
}

// Fills the context's clip box with the class's background brush; 0 when the class has none.
LRESULT EraseWithClassBrush(HWND hwnd, HDC dc) {
    HBRUSH brush = hwnd->cls ? hwnd->cls->wc.hbrBackground : nullptr;
    if (!brush) return 0;
    RECT r;
    GetClipBox(dc, &r);
    FillRect(dc, &r, brush);
    return 1;
}

// The icon a window shows: a top-level window in its title bar and task bar, a child window
// while it is minimised. A null icon takes it away.
void KeepIcon(HWND hwnd, HICON icon) {
    hwnd->icon = icon && icon->kind == HGDIOBJ__::Kind::Bitmap ? icon->image : QImage();
    if (!hwnd->outer) return;
    if (hwnd->outer->isWindow())
        hwnd->outer->setWindowIcon(hwnd->icon.isNull() ? QIcon()
                                                       : QIcon(QPixmap::fromImage(hwnd->icon)));
    if (hwnd->iconic) hwnd->outer->update();
}

// The menu bar of a top-level window.
bool OpenMenuByMnemonic(HWND top, char ch) {
    return IsLive(top) && top->menuBar && top->menuBar->OpenByMnemonic(ch);
}

void SetMenuMode(HWND top, bool on) {
    if (IsLive(top) && top->menuBar) top->menuBar->menuMode = on;
}

bool InMenuMode(HWND top) { return IsLive(top) && top->menuBar && top->menuBar->menuMode; }

// The menu bar of the window's top-level window: mnemonic 0 puts it in menu mode, any other
// opens the popup of that mnemonic.
void KeyMenu(HWND hwnd, LPARAM mnemonic) {
    HWND top = TopLevelOf(hwnd);
    if (mnemonic == 0)
        SetMenuMode(top, true);
    else
        OpenMenuByMnemonic(top, char(mnemonic));
}

void SystemCommand(HWND hwnd, WPARAM command, LPARAM lParam) {
    switch (command & 0xFFF0) {
        case SC_CLOSE:
            // A window without a system menu offers no way to close it.
            if (hwnd->style & WS_SYSMENU) SendMessage(hwnd, WM_CLOSE, 0, 0);
            break;
        case SC_MINIMIZE:
            ShowWindow(hwnd, SW_MINIMIZE);
            break;
        case SC_RESTORE:
            ShowWindow(hwnd, SW_RESTORE);
            break;
        case SC_KEYMENU:
            KeyMenu(hwnd, lParam);
            break;
        default:
            break;
    }
}

// Alt+F4 closes the top-level window (later, from the loop); F10 is SC_KEYMENU.
void SystemKeyDown(HWND hwnd, WPARAM key) {
    if (key == VK_F4)
        PostMessage(TopLevelOf(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
    else if (key == VK_F10)
        SendMessage(TopLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
}

// F10 is SC_KEYMENU; Esc leaves menu mode.
void KeyDown(HWND hwnd, WPARAM key) {
    if (key == VK_F10)
        SendMessage(TopLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
    else if (key == VK_ESCAPE)
        SetMenuMode(TopLevelOf(hwnd), false);
}

// Alt with a character opens the popup of that mnemonic.
void SystemCharacter(HWND hwnd, WPARAM ch) {
    if (ch > ' ') SendMessage(TopLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, LPARAM(ch));
}

// In menu mode a character leaves it and opens the popup of that mnemonic.
void Character(HWND hwnd, WPARAM ch) {
    HWND top = TopLevelOf(hwnd);
    if (ch > ' ' && InMenuMode(top)) {
        SetMenuMode(top, false);
        OpenMenuByMnemonic(top, char(ch));
    }
}

}  // namespace

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!winapi_internal::IsLive(hwnd)) return 0;
    switch (msg) {
        case WM_NCCREATE:
            return TRUE;
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_PAINT:
            PaintNothing(hwnd);
            return 0;
        case WM_ERASEBKGND:
            return EraseWithClassBrush(hwnd, HDC(wParam));
        case WM_SETTEXT:
            winapi_internal::StoreWindowText(hwnd, reinterpret_cast<LPCSTR>(lParam));
            return TRUE;
        case WM_GETTEXT:
            return dialog_text::CopyToBuffer(hwnd->text, reinterpret_cast<LPSTR>(lParam),
                                             int(wParam));
        case WM_GETTEXTLENGTH:
            return LRESULT(hwnd->text.size());
        case WM_SETICON:
            KeepIcon(hwnd, reinterpret_cast<HICON>(lParam));
            return 0;
        case WM_SYSCOMMAND:
            SystemCommand(hwnd, wParam, lParam);
            return 0;
        case WM_SYSKEYDOWN:
            SystemKeyDown(hwnd, wParam);
            return 0;
        case WM_KEYDOWN:
            KeyDown(hwnd, wParam);
            return 0;
        case WM_SYSCHAR:
            SystemCharacter(hwnd, wParam);
            return 0;
        case WM_CHAR:
            Character(hwnd, wParam);
            return 0;
        default:
            return 0;
    }
}
