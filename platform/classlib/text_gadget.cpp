// Text gadgets.
#include "platform/classlib/text_gadget.h"

#include "platform/classlib/dc.h"
#include "platform/classlib/gadget_window.h"

TTextGadget::TTextGadget(int id, TBorderStyle borderStyle, TAlign align, unsigned numChars,
                         const char* text)
    : TGadget(id, borderStyle), text_(text ? text : ""), align_(align), numChars_(numChars) {}

void TTextGadget::SetText(const char* text) {
    const std::string fresh = text ? text : "";
    if (fresh == text_) return;
    text_ = fresh;
    Invalidate();
}

TSize TTextGadget::GetDesiredSize() {
    TGadgetWindow* w = GetGadgetWindow();
    const int avg = w ? w->GetFontAverageWidth() : 7;
    const int height = w ? w->GetFontHeight() : 16;
    // Some room beside the characters keeps texts of the given length whole.
    return TSize(int(numChars_ + 3) * avg + 2 * BorderWidth(), height + 2 * BorderWidth() + 2);
}

void TTextGadget::PaintContent(TDC& dc, const TRect& inner) {
    if (text_.empty()) return;
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (align_ == Center)
        format |= DT_CENTER;
    else if (align_ == Right)
        format |= DT_RIGHT;
    const TRect r(inner.left + 2, inner.top, inner.right - 2, inner.bottom);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    dc.DrawText(text_.c_str(), int(text_.size()), r, format);
}
