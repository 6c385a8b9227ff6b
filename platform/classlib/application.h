// TApplication: the program's application object: its name, its main window, the message loop
// with idle processing, and the end of the command chain (its response table).
#pragma once

#include <string>

#include "platform/classlib/module.h"
#include "platform/classlib/response_table.h"
#include "platform/winapi/messages.h"

class TFrameWindow;
class TWindow;

constexpr UINT CM_EXIT = 24310;  // closes the main window (handled by TApplication)

class TApplication : public TModule, public TEventHandler {
  public:
    explicit TApplication(const char* name = nullptr);
    ~TApplication() override;  // deletes the main window object
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    const char* GetName() const { return name_.c_str(); }

    // InitInstance, then the message loop until the main window is gone, then TermInstance.
    // Answers the exit code. Exceptions (xmsg) pass to the caller.
    virtual int Run();
    // InitMainWindow, then creates the main window and shows it with nCmdShow.
    virtual void InitInstance();
    virtual void InitMainWindow();  // default: a plain frame titled with the name
    virtual int TermInstance(int status) { return status; }

    virtual bool CanClose();                  // the main window's CanClose
    virtual bool ProcessAppMsg(MSG& msg);     // the main window's PreProcessMsg (accelerators)
    virtual bool IdleAction(long idleCount);  // the main window's IdleAction

    // The end of the session (a signal, see session_end.h), from the message loop: the close
    // check runs as for the main window's close, and the main window then goes whatever it
    // answered, which ends the message loop.
    void EndSession();

    TFrameWindow* GetMainWindow() const { return mainWindow_; }
    bool IsMainWindow(const TWindow* window) const;     // false for null
    TFrameWindow* SetMainWindow(TFrameWindow* window);  // owned from now on; answers the old

    int nCmdShow;               // how the main window is first shown
    static int InitialCmdShow;  // what nCmdShow starts with (SW_SHOWNORMAL)

    void CmExit();

    DECLARE_RESPONSE_TABLE(TApplication);

  private:
    std::string name_;
    TFrameWindow* mainWindow_ = nullptr;
    long idleCount_ = 0;
    bool running_ = false;
};

// The application object that exists now, or null.
TApplication* GetApplicationObject();
