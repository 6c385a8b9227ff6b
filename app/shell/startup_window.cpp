/*
 * Shows a fixed-size frame with two lines of text and a bitmap below them. The bitmap is loaded on
 * first set-up and kept in a global, so a later window reuses it.
 */
#include "app/shell/startup_window.h"

#include "app/shell/shell_state.h"
#include "platform/classlib/dc.h"
#include "platform/classlib/gdi_objects.h"

Startupwindow::Startupwindow(TWindow* parent, const char* title) : TFrameWindow(parent, title) {
    Attr.Style = WS_VISIBLE | WS_BORDER;
    Attr.X = 100;
    Attr.Y = 150;
    Attr.W = 400;
    Attr.H = 300;
}

// Destroy runs only while a window still exists for this object.
Startupwindow::~Startupwindow() {
    if (IsWindow()) Destroy();
}

void Startupwindow::SetupWindow() {
    TFrameWindow::SetupWindow();
    if (StartupPicture == nullptr) StartupPicture = new TBitmap(*GetModule(), 1);
    Invalidate(true);
}

void Startupwindow::Paint(TDC& dc, bool erase, TRect& rect) {
    TFrameWindow::Paint(dc, erase, rect);
    dc.TextOut(10, 10, "Try to get Scanner on COM-Port");
    dc.TextOut(10, 30, "and Move Scanner to Standard Values");
    // The picture is null until SetupWindow has run, and then only the text is drawn.
    if (StartupPicture != nullptr) {
        TMemoryDC memory(dc);
        memory.SelectObject(*StartupPicture);
        dc.BitBlt(30, 50, StartupPicture->Width(), StartupPicture->Height(), memory, 0, 0, SRCCOPY);
    }
}
