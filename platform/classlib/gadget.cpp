// Gadgets: bounds, borders and mouse hooks.
#include "platform/classlib/gadget.h"

#include "platform/classlib/dc.h"
#include "platform/classlib/gadget_window.h"
#include "platform/winapi/drawing/gdi_objects.h"

// Base behaviour of a gadget: it draws its border within its bounds, then hands the rectangle
// inside the border to PaintContent. Bounds and window pointer are filled in by the owning gadget
// window, so a gadget that is not yet inserted or laid out has nothing to repaint. Mouse hooks do
// nothing unless overridden.
TGadget::TGadget(int id, TBorderStyle borderStyle) : id_(id), borderStyle_(borderStyle) {}

TGadget::~TGadget() = default;

void TGadget::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Invalidate();
}

TSize TGadget::GetDesiredSize() { return TSize(2 * BorderWidth(), 2 * BorderWidth()); }

TRect TGadget::InnerRect() const {
    const int b = BorderWidth();
    return TRect(bounds_.left + b, bounds_.top + b, bounds_.right - b, bounds_.bottom - b);
}

void TGadget::Paint(TDC& dc) {
    if (borderStyle_ != None) {
        COLORREF topLeft = GetSysColor(COLOR_BTNSHADOW);
        COLORREF bottomRight = GetSysColor(COLOR_BTNHIGHLIGHT);
        if (borderStyle_ == Raised) std::swap(topLeft, bottomRight);
        // Recessed and Embossed keep the shadow at top left.
        if (borderStyle_ == Plain) topLeft = bottomRight = RGB(0, 0, 0);
        const TRect& b = bounds_;
        TBrush tl(topLeft), br(bottomRight);
        dc.FillRect(TRect(b.left, b.top, b.right, b.top + 1), tl);
        dc.FillRect(TRect(b.left, b.top, b.left + 1, b.bottom), tl);
        // Drawn after the top and left edges, so the top right and bottom left corner pixels take
        // the bottomRight colour.
        dc.FillRect(TRect(b.left, b.bottom - 1, b.right, b.bottom), br);
        dc.FillRect(TRect(b.right - 1, b.top, b.right, b.bottom), br);
    }
    PaintContent(dc, InnerRect());
}

void TGadget::MouseEnter(UINT, const TPoint&) {}
void TGadget::MouseLeave(UINT, const TPoint&) {}
void TGadget::LButtonDown(UINT, const TPoint&) {}
void TGadget::LButtonUp(UINT, const TPoint&) {}

void TGadget::Invalidate() {
    // Without a window, a handle or a non-empty area there is nothing on screen to refresh.
    if (window_ && window_->GetHandle() && !bounds_.IsEmpty())
        window_->InvalidateRect(bounds_, true);
}

TSeparatorGadget::TSeparatorGadget(int size) : TGadget(0, None), size_(size) {}
