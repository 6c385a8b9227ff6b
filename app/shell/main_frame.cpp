/*
 * Shows two pictures in the client area and, when the main frame goes, clears up the pointers it
 * shares with other code. A frame given no client makes a kulmoWindow, which loads its bitmaps in
 * SetupWindow and paints them at fixed places.
 */
#include "app/shell/main_frame.h"

#include "app/display/display_window_state.h"
#include "app/shell/shell_state.h"
#include "platform/classlib/button_gadget.h"
#include "platform/classlib/dc.h"
#include "platform/classlib/gadget_window.h"
#include "platform/classlib/status_bar.h"

namespace {

void DrawPicture(TDC& dc, const TBitmap& picture, int x, int y) {
    // BitBlt copies between device contexts, so the bitmap is first selected into a memory
    // context.
    TMemoryDC memory(dc);
    memory.SelectObject(picture);
    dc.BitBlt(x, y, picture.Width(), picture.Height(), memory, 0, 0, SRCCOPY);
}

void DetachWindowButton(TButtonGadget* button) {
    if (button == nullptr) return;
    if (TGadgetWindow* window = button->GetGadgetWindow()) window->Remove(*button);
}

}  // namespace

kulmoWindow::kulmoWindow(TWindow* parent, const char* title, TModule* module)
    : TWindow(parent, title, module) {
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
}

void kulmoWindow::SetupWindow() {
    TWindow::SetupWindow();
    picture1_ = std::make_unique<TBitmap>(*GetModule(), 1);
    picture2_ = std::make_unique<TBitmap>(*GetModule(), 2);
}

void kulmoWindow::Paint(TDC& dc, bool erase, TRect& rect) {
    TWindow::Paint(dc, erase, rect);
    // A paint before SetupWindow has loaded the pictures draws only the base window.
    if (picture1_) DrawPicture(dc, *picture1_, 10, 10);
    if (picture2_) DrawPicture(dc, *picture2_, 250, 10);
}

SDIDecFrame::SDIDecFrame(TWindow* parent, const char* title, TWindow* clientWnd,
                         bool trackMenuSelection, TModule* module)
    : TDecoratedFrame(parent, title, clientWnd ? clientWnd : new kulmoWindow(nullptr, ""),
                      trackMenuSelection, module) {}

SDIDecFrame::~SDIDecFrame() {
    // This runs before the base destructor, so the buttons leave the bar while it still exists.
    DetachWindowButton(WindowButtons.Azimut);
    DetachWindowButton(WindowButtons.Elevation);
    DetachWindowButton(WindowButtons.Status);
    // The parent test spares a pointer that already belongs to another frame's bar.
    if (FrameStatusBar != nullptr && FrameStatusBar->GetParentO() == this) FrameStatusBar = nullptr;
}
