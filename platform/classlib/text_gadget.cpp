// Text gadgets.
#include "platform/classlib/text_gadget.h"

#include <algorithm>

#include "platform/classlib/dc.h"
#include "platform/classlib/gadget_window.h"

// Holds one line of text, works out how large its field should be and paints it. GetDesiredSize
// measures with the gadget window's font and depends on numChars_ and widest_, not on the current
// text, so SetText only needs a repaint and no new layout. A null text is stored as an empty one.
TTextGadget::TTextGadget(int id, TBorderStyle borderStyle, TAlign align, unsigned numChars,
                         const char* text)
    : TGadget(id, borderStyle), text_(text ? text : ""), align_(align), numChars_(numChars) {}

void TTextGadget::SetText(const char* text) {
    const std::string fresh = text ? text : "";
    if (fresh == text_) return;
    text_ = fresh;
    Invalidate();
}

namespace {

constexpr int kTextMargin = 2;  // blank pixels on each side of the text

}  // namespace

TSize TTextGadget::GetDesiredSize() {
    TGadgetWindow* w = GetGadgetWindow();
    // Without a gadget window there is no font to ask, so fixed sizes stand in: 10 characters give
    // (10 + 3) * 7 = 91 pixels inside the borders.
    const int avg = w ? w->GetFontAverageWidth() : 7;
    const int height = w ? w->GetFontHeight() : 16;
    // Some room beside the characters keeps texts of the given length whole.
    int inner = int(numChars_ + 3) * avg;
    // The margins that PaintContent takes off are added here: a text 100 pixels wide needs 104,
    // which replaces the 91 of the example above.
    if (w)
        for (const std::string& text : widest_)
            inner = std::max(inner, w->GetTextWidth(text) + 2 * kTextMargin);
    return TSize(inner + 2 * BorderWidth(), height + 2 * BorderWidth() + 2);
}

void TTextGadget::PaintContent(TDC& dc, const TRect& inner) {
    if (text_.empty()) return;
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    const TRect r(inner.left + kTextMargin, inner.top, inner.right - kTextMargin, inner.bottom);
    // Centre and right alignment apply only to a text that fits. A longer one stays left-aligned,
    // so its beginning is visible and its end is cut.
    const bool fits = dc.GetTextExtent(text_.c_str(), int(text_.size())).cx <= r.Width();
    if (fits && align_ == Center)
        format |= DT_CENTER;
    else if (fits && align_ == Right)
        format |= DT_RIGHT;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    dc.DrawText(text_.c_str(), int(text_.size()), r, format);
}
