// For tests of modal dialogs: a top-level window to own them, which records the keys and the
// enable messages it gets, and keys sent as the platform sends them (to the window that has the
// keyboard, or to a given window as a window system that did not move the keyboard would).
#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "platform/winapi/messages.h"
#include "platform/winapi/styles.h"
#include "platform/winapi/windows/qt_bridge.h"
#include "platform/winapi/windows/window.h"

namespace modal_owner {

struct Seen {
    UINT msg;
    WPARAM wParam;
};

inline std::vector<Seen>& Received() {
    static std::vector<Seen> seen;
    return seen;
}

inline LRESULT OwnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_KEYDOWN || msg == WM_CHAR || msg == WM_ENABLE)
        Received().push_back({msg, wParam});
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// The keys (WM_KEYDOWN, WM_CHAR) the owner got.
inline int KeysReceived() {
    int keys = 0;
    for (const Seen& s : Received()) keys += s.msg == WM_KEYDOWN || s.msg == WM_CHAR ? 1 : 0;
    return keys;
}

// The WM_ENABLE messages the owner got: their wParam in order.
inline std::vector<WPARAM> EnableMessages() {
    std::vector<WPARAM> out;
    for (const Seen& s : Received()) {
        if (s.msg == WM_ENABLE) out.push_back(s.wParam);
    }
    return out;
}

// A shown, active top-level window with the keyboard.
inline HWND CreateOwner() {
    static bool registered = false;
    if (!registered) {
        WNDCLASS wc;
        wc.lpfnWndProc = OwnerProc;
        wc.lpszClassName = "ModalOwner";
        registered = RegisterClass(&wc) != 0;
    }
    HWND owner = CreateWindow("ModalOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 500,
                              400, nullptr, nullptr, nullptr, nullptr);
    if (QWidget* widget = WidgetOfWindow(owner)) {
        widget->activateWindow();
        if (QWidget* client = ClientWidgetOfWindow(owner)) client->setFocus();
        QCoreApplication::processEvents();
    }
    Received().clear();
    return owner;
}

inline QWindow* WindowOf(HWND hwnd) {
    QWidget* widget = WidgetOfWindow(hwnd);
    return widget != nullptr ? widget->window()->windowHandle() : nullptr;
}

// Keys to the window that has the keyboard.
inline void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    if (QWindow* window = QGuiApplication::focusWindow()) QTest::keyClick(window, key, mods);
}
inline void Type(const char* text) {
    for (const char* p = text; *p != 0; ++p) {
        if (QWindow* window = QGuiApplication::focusWindow()) QTest::keyClick(window, *p);
    }
}

}  // namespace modal_owner
