// Command enablers: the question "is this command available now?" put to the response tables
// for one menu item or tool-bar button.
#pragma once

#include "platform/winapi/types.h"

class TCommandEnabler {
  public:
    enum TCheckState { Unchecked = 0, Checked = 1, Indeterminate = 2 };

    explicit TCommandEnabler(UINT id, HWND receiver = nullptr) : id_(id), receiver_(receiver) {}
    virtual ~TCommandEnabler() = default;

    UINT GetId() const { return id_; }
    HWND GetReceiver() const { return receiver_; }

    virtual void Enable(bool enable = true) {
        enabled_ = enable;
        handled_ = true;
    }
    virtual void SetCheck(int state) { check_ = state; }
    virtual void SetText(const char*) {}

    bool WasHandled() const { return handled_; }  // whether some enabler answered
    bool GetEnabled() const { return enabled_; }
    int GetCheck() const { return check_; }

  private:
    UINT id_;
    HWND receiver_;
    bool handled_ = false;
    bool enabled_ = false;
    int check_ = -1;  // -1: not set
};
