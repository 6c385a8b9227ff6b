// The window shown while the program finds the rotator and reads its settings.
#pragma once

#include "platform/classlib/frame_window.h"

class Startupwindow : public TFrameWindow {
  public:
    Startupwindow(TWindow* parent, const char* title);
    ~Startupwindow() override;

    void SetupWindow() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
};
