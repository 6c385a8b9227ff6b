// The message loop on Qt's event loop: posting, input filtering and idle time.
#include "platform/winapi/windows/message_loop.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/winapi/windows/window.h"
#include "platform/winapi/windows/window_internal.h"

namespace {

// A function-local static is built on first use, so the filter can be set before main without
// depending on the order in which globals are initialised.
MessageFilter& Filter() {
    static MessageFilter filter;
    return filter;
}

IdleHandler& Idle() {
    static IdleHandler handler;
    return handler;
}

Qt::KeyboardModifiers& Modifiers() {
    static Qt::KeyboardModifiers mods;
    return mods;
}

// Points to the QEventLoop on the stack of the innermost RunMessageLoop, null when none runs.
// Other nested loops are not recorded here.
QEventLoop*& MainLoop() {
    static QEventLoop* loop = nullptr;
    return loop;
}

int& ExitCode() {
    static int code = 0;
    return code;
}

bool& QuitPending() {
    static bool pending = false;
    return pending;
}

// Connects once. Without an event dispatcher it does nothing, and the next call tries again, which
// is why both SetIdleHandler and RunMessageLoop call it.
void ConnectIdle() {
    static QMetaObject::Connection connection;
    if (connection) return;
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
    if (!d) return;
    connection = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, []() {
        static bool inIdle = false;
        // An idle handler may run a loop of its own, which would block in turn and call the
        // handler again; the flag stops that recursion.
        if (inIdle || !Idle()) return;
        inIdle = true;
        // A copy is called, so the handler may replace itself through SetIdleHandler while it
        // runs.
        IdleHandler h = Idle();
        h();
        inIdle = false;
    });
}

}  // namespace

namespace winapi_internal {

// True means the filter took the message. The filter gets it by reference, so changes it makes are
// dispatched when it answers false.
bool DispatchInput(MSG& msg) {
    if (Filter()) {
        MessageFilter f = Filter();
        if (f(msg)) return true;
    }
    DispatchMessage(&msg);
    return false;
}

void SetCurrentModifiers(Qt::KeyboardModifiers mods) { Modifiers() = mods; }
Qt::KeyboardModifiers CurrentModifiers() { return Modifiers(); }

}  // namespace winapi_internal

short GetKeyState(int virtualKey) {
    const Qt::KeyboardModifiers mods = winapi_internal::CurrentModifiers();
    bool down = false;
    switch (virtualKey) {
        case VK_SHIFT:
            down = mods & Qt::ShiftModifier;
            break;
        case VK_CONTROL:
            down = mods & Qt::ControlModifier;
            break;
        case VK_MENU:
            down = mods & Qt::AltModifier;
            break;
        default:
            break;
    }
    // The high bit makes the short negative, so a caller may test for < 0. Keys other than Shift,
    // Ctrl and Alt always read as up.
    return down ? short(0x8000) : short(0);
}

int RunMessageLoop() {
    ConnectIdle();
    QEventLoop loop;
    // Saved and put back at the end, so that a nested call hands quitting back to the loop around
    // it.
    QEventLoop* outer = MainLoop();
    MainLoop() = &loop;
    // A quit posted before the loop runs ends it at once; the end of the session, once its
    // handler has run here, ends it as soon as what that posted has been handled.
    while (!QuitPending()) {
        if (winapi_internal::RunDueSessionEnd()) {
            // When the handler posted no quit, one is posted here with code 0; otherwise the exec
            // below would have nothing to end it.
            if (!QuitPending()) PostQuitMessage(0);
            loop.exec();
            break;
        }
        loop.exec();
    }
    MainLoop() = outer;
    // Cleared so that the next loop, or the outer one, does not end at once on a quit already
    // served.
    QuitPending() = false;
    return ExitCode();
}

void PostQuitMessage(int exitCode) {
    ExitCode() = exitCode;
    QuitPending() = true;
    if (MainLoop()) {
        QEventLoop* loop = MainLoop();
        // The exit goes through the event queue instead of cutting the loop short at once. With
        // the loop as context, Qt drops the call if the loop is destroyed first.
        QTimer::singleShot(0, loop, [loop]() { loop->exit(0); });
    }
}

namespace winapi_internal {

// Leaves QuitPending alone, so RunMessageLoop goes round once more and checks for a due session
// end instead of returning.
void InterruptMainLoop() {
    if (MainLoop()) MainLoop()->exit(0);
}

}  // namespace winapi_internal

void ProcessPendingMessages() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

MessageFilter SetMessageFilter(MessageFilter filter) {
    MessageFilter old = Filter();
    Filter() = std::move(filter);
    return old;
}

IdleHandler SetIdleHandler(IdleHandler handler) {
    IdleHandler old = Idle();
    Idle() = std::move(handler);
    ConnectIdle();
    return old;
}

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg || !IsWindow(msg->hwnd)) return 0;
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(hwnd)) return FALSE;
    QTimer::singleShot(0, qApp, [hwnd, msg, wParam, lParam]() {
        // The window may have been destroyed since posting, so it is checked again. TRUE means
        // queued, not handled, and anything lParam points to must live until then.
        if (IsWindow(hwnd)) SendMessage(hwnd, msg, wParam, lParam);
    });
    return TRUE;
}
