// The main frame and its client window.
#pragma once

#include <memory>

#include "platform/classlib/decorated_frame.h"
#include "platform/classlib/gdi_objects.h"
#include "platform/classlib/window.h"

// Ids of the status bar's text fields, which follow its message field.
inline constexpr int kStatusFieldPosition = 20002;
inline constexpr int kStatusFieldTime = 20000;
inline constexpr int kStatusFieldPort = 20001;

// The frame's client window: shows BITMAP 1 at (10, 10) and BITMAP 2 at (250, 10).
class kulmoWindow : public TWindow {
  public:
    kulmoWindow(TWindow* parent, const char* title, TModule* module = nullptr);

    void SetupWindow() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;

  private:
    std::unique_ptr<TBitmap> picture1_;
    std::unique_ptr<TBitmap> picture2_;
};

// The decorated main frame. Without a client window it makes its own kulmoWindow.
class SDIDecFrame : public TDecoratedFrame {
  public:
    SDIDecFrame(TWindow* parent, const char* title, TWindow* clientWnd,
                bool trackMenuSelection = false, TModule* module = nullptr);
    // The window buttons outlive the tool bar, and the timer no longer reaches the status bar.
    ~SDIDecFrame() override;
};
