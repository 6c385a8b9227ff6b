// The status bar: message field, text fields and hints over the whole bar.
#include "platform/classlib/status_bar.h"

#include "platform/classlib/dc.h"
#include "platform/classlib/xmsg.h"

// Builds a gadget bar whose first gadget is a stretching message field, and can cover all the
// gadgets with one line of hint text. SetText changes only the message field, while SetHintText
// stores or clears hint_ and repaints the bar. PaintGadgets looks at hint_ each time: when it is
// set the gadgets are not drawn at all, so their texts stay untouched beneath and return once the
// hint is cleared.
TStatusBar::TStatusBar(TWindow* parent, TGadget::TBorderStyle borderStyle, unsigned modeIndicators,
                       TFont* font, TModule* module)
    : TGadgetWindow(parent, Horizontal, font, module) {
    if (modeIndicators != 0) throw TXOwl("status bar mode indicators are not offered");
    margin_ = 2;
    spacing_ = 2;
    auto* message = new TTextGadget(IDG_MESSAGE, borderStyle, TTextGadget::Left, 0);
    message->WideAsPossible = true;
    Insert(*message);
}

TTextGadget* TStatusBar::GetMessageGadget() const {
    // The cast gives null when the gadget found is not a text gadget, so callers must test the
    // result.
    return dynamic_cast<TTextGadget*>(GadgetWithId(IDG_MESSAGE));
}

void TStatusBar::SetText(const char* text) {
    if (TTextGadget* m = GetMessageGadget()) m->SetText(text);
}

void TStatusBar::SetHintText(const char* text) {
    if (text) {
        // Repeating the current hint repaints nothing. An empty string still counts as a hint and
        // shows a blank bar; only null brings the fields back.
        if (hint_ && *hint_ == text) return;
        hint_ = std::string(text);
    } else {
        if (!hint_) return;
        hint_.reset();
    }
    Invalidate(true);
}

void TStatusBar::PaintGadgets(TDC& dc, const TRect& rect) {
    if (!hint_) {
        TGadgetWindow::PaintGadgets(dc, rect);
        return;
    }
    const TRect client = GetClientRect();
    // With margin_ 2, a client area of 200 by 24 gives a bar from (2, 2) to (198, 22) and a text
    // area from (6, 3) to (194, 21).
    const TRect bar(margin_, margin_, client.right - margin_, client.bottom - margin_);
    TBrush shadow(GetSysColor(COLOR_BTNSHADOW)), hi(GetSysColor(COLOR_BTNHIGHLIGHT));
    // Dark top and left edges with light bottom and right ones make the bar look sunken.
    dc.FillRect(TRect(bar.left, bar.top, bar.right, bar.top + 1), shadow);
    dc.FillRect(TRect(bar.left, bar.top, bar.left + 1, bar.bottom), shadow);
    dc.FillRect(TRect(bar.left, bar.bottom - 1, bar.right, bar.bottom), hi);
    dc.FillRect(TRect(bar.right - 1, bar.top, bar.right, bar.bottom), hi);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    const TRect text(bar.left + 4, bar.top + 1, bar.right - 4, bar.bottom - 1);
    // DT_NOPREFIX draws an ampersand as it is instead of underlining the next character.
    dc.DrawText(hint_->c_str(), int(hint_->size()), text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}
