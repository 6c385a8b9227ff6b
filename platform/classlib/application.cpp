// The application object: start, message loop with idle time, end of the command chain.
#include "platform/classlib/application.h"

#include "platform/classlib/frame_window.h"
#include "platform/classlib/xmsg.h"
#include "platform/winapi/windows/message_loop.h"
#include "platform/winapi/windows/session_end.h"
#include "platform/winapi/windows/window.h"

namespace {

// Returns a reference, so the constructor and destructor can assign through it. Null while no
// application object exists.
TApplication*& Current() {
    static TApplication* app = nullptr;
    return app;
}

// Climbs only through WS_CHILD windows. A popup dialog stops the climb at itself, although
// GetParent would answer its owner, so its keys are not taken for the main window's.
HWND TopLevelOf(HWND hwnd) {
    while (hwnd && (GetWindowLongPtr(hwnd, GWL_STYLE) & WS_CHILD) && GetParent(hwnd))
        hwnd = GetParent(hwnd);
    return hwnd;
}

}  // namespace

int TApplication::InitialCmdShow = SW_SHOWNORMAL;

TApplication* GetApplicationObject() { return Current(); }

DEFINE_RESPONSE_TABLE1(TApplication, TEventHandler)
EV_COMMAND(CM_EXIT, CmExit), END_RESPONSE_TABLE;

TApplication::TApplication(const char* name)
    : TModule(nullptr), nCmdShow(InitialCmdShow), name_(name ? name : "") {
    Current() = this;
    // The handlers capture nothing and look up Current() on each call, so they do nothing once the
    // object is gone.
    SetMessageFilter([](MSG& msg) {
        TApplication* app = Current();
        return app && app->ProcessAppMsg(msg);
    });
    SetIdleHandler([]() {
        if (TApplication* app = Current()) app->IdleAction(app->idleCount_++);
    });
    SetSessionEndHandler([]() {
        if (TApplication* app = Current()) app->EndSession();
    });
}

TApplication::~TApplication() {
    TFrameWindow* main = mainWindow_;
    // Cleared before the delete, so that calls arriving while the window is being destroyed find
    // no main window.
    mainWindow_ = nullptr;
    delete main;
    // If a later application object has taken over, its handlers are left in place.
    if (Current() == this) {
        Current() = nullptr;
        SetMessageFilter(nullptr);
        SetIdleHandler(nullptr);
        SetSessionEndHandler(nullptr);
    }
}

// The former window is handed back and not deleted; it is the caller's from then on.
TFrameWindow* TApplication::SetMainWindow(TFrameWindow* window) {
    TFrameWindow* old = mainWindow_;
    mainWindow_ = window;
    return old;
}

bool TApplication::IsMainWindow(const TWindow* window) const {
    return window != nullptr && window == mainWindow_;
}

void TApplication::InitMainWindow() { SetMainWindow(new TFrameWindow(nullptr, GetName())); }

void TApplication::InitInstance() {
    InitMainWindow();
    // An InitMainWindow override has to call SetMainWindow, or the start ends here with an
    // exception.
    if (!mainWindow_) throw TXOwl("the application has no main window");
    mainWindow_->Create();
    mainWindow_->ShowWindow(nCmdShow);
    mainWindow_->UpdateWindow();
}

int TApplication::Run() {
    running_ = true;
    InitInstance();
    const int status = RunMessageLoop();
    running_ = false;
    return TermInstance(status);
}

bool TApplication::CanClose() { return !mainWindow_ || mainWindow_->CanClose(); }

void TApplication::EndSession() {
    if (!mainWindow_ || !mainWindow_->GetHandle()) return;
    CanClose();
    // The handle is tested again because the close check runs program code, which may already have
    // destroyed the window.
    if (mainWindow_->GetHandle()) mainWindow_->Destroy();
}

// Answers true only when the main window used the message up. False before the window is created
// and after it is destroyed.
bool TApplication::ProcessAppMsg(MSG& msg) {
    if (!mainWindow_ || !mainWindow_->GetHandle()) return false;
    // Only input to the main window and its children: dialogs have keys of their own.
    if (TopLevelOf(msg.hwnd) != mainWindow_->GetHandle()) return false;
    return mainWindow_->PreProcessMsg(msg);
}

bool TApplication::IdleAction(long idleCount) {
    return mainWindow_ && mainWindow_->GetHandle() && mainWindow_->IdleAction(idleCount);
}

void TApplication::CmExit() {
    if (mainWindow_ && mainWindow_->GetHandle()) mainWindow_->CloseWindow();
}
