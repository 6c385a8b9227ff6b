// Gadget windows: layout, painting, mouse tracking, hints and idle enabling of gadgets.
#include "platform/classlib/gadget_window.h"

#include "platform/classlib/dc.h"

// Keeps its gadgets in a singly linked list threaded through their own next_ pointers, and owns
// them until Remove hands one back. Inserting or removing a gadget triggers a new layout once the
// window has a handle; the layout writes each gadget's bounds, which painting and mouse hit
// testing then rely on. Mouse state is two pointers into the list, one for the gadget under the
// pointer and one for the gadget pressed, so a gadget leaving the list must be cleared from both.
TGadgetWindow::TGadgetWindow(TWindow* parent, TTileDirection direction, TFont* font,
                             TModule* module)
    : TWindow(parent, nullptr, module),
      direction_(direction),
      font_(font ? font : new TGadgetWindowFont()) {
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
}

TGadgetWindow::~TGadgetWindow() {
    TGadget* g = first_;
    first_ = nullptr;
    while (g) {
        TGadget* next = g->next_;
        delete g;
        g = next;
    }
}

void TGadgetWindow::Insert(TGadget& gadget, TPlacement placement, TGadget* sibling) {
    gadget.window_ = this;
    gadget.next_ = nullptr;
    // The first gadget ignores placement and sibling.
    if (!first_) {
        first_ = &gadget;
    } else if (placement == Before) {
        // link addresses the pointer to be rewritten, so inserting at the head needs no special
        // case. A sibling that is not in the list runs the search to the end, and the gadget is
        // appended.
        TGadget** link = &first_;
        while (*link && *link != sibling && sibling) link = &(*link)->next_;
        if (!sibling) link = &first_;
        gadget.next_ = *link;
        *link = &gadget;
    } else {
        // The sibling is used without a search, so it must already be in this window's list.
        TGadget* after = sibling;
        if (!after) {
            after = first_;
            while (after->next_) after = after->next_;
        }
        gadget.next_ = after->next_;
        after->next_ = &gadget;
    }
    GadgetChangedSize();
}

TGadget* TGadgetWindow::Remove(TGadget& gadget) {
    for (TGadget** link = &first_; *link; link = &(*link)->next_) {
        if (*link == &gadget) {
            *link = gadget.next_;
            gadget.next_ = nullptr;
            gadget.window_ = nullptr;
            // The caller may delete the gadget after this, so later mouse events must not reach it
            // through these pointers.
            if (mouseIn_ == &gadget) mouseIn_ = nullptr;
            if (captured_ == &gadget) captured_ = nullptr;
            GadgetChangedSize();
            return &gadget;
        }
    }
    return nullptr;
}

TGadget* TGadgetWindow::GadgetWithId(int id) const {
    for (TGadget* g = first_; g; g = g->next_)
        if (g->GetId() == id) return g;
    return nullptr;
}

TGadget* TGadgetWindow::GadgetFromPoint(const TPoint& point) const {
    for (TGadget* g = first_; g; g = g->next_)
        if (g->bounds_.Contains(point)) return g;
    return nullptr;
}

int TGadgetWindow::NumGadgets() const {
    int n = 0;
    for (TGadget* g = first_; g; g = g->next_) ++n;
    return n;
}

void TGadgetWindow::SetHintCommand(int id) {
    if (TWindow* parent = GetParentO()) parent->HintCommand(id);
}

int TGadgetWindow::GetFontAverageWidth() const {
    // The average over letters of both cases and digits, as status texts mix them.
    static const std::string sample =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const int n = int(sample.size());
    // Rounds up and never answers less than 1: a sample of 62 characters measuring 400 pixels
    // gives (400 + 61) / 62 = 7.
    return std::max(1, (GetTextWidth(sample) + n - 1) / n);
}

int TGadgetWindow::GetFontHeight() const { return font_->GetHeight(); }

int TGadgetWindow::GetTextWidth(const std::string& text) const {
    // A memory device context lets text be measured before the window has a handle.
    HDC dc = CreateCompatibleDC(nullptr);
    ::SelectObject(dc, font_->GetHandle());
    SIZE extent;
    GetTextExtentPoint(dc, text.data(), int(text.size()), &extent);
    DeleteDC(dc);
    return int(extent.cx);
}

TSize TGadgetWindow::GetDesiredSize() {
    int along = 2 * margin_, across = 0;
    for (TGadget* g = first_; g; g = g->next_) {
        const TSize s = g->GetDesiredSize();
        if (direction_ == Horizontal) {
            // Spacing is added after the last gadget too, matching LayoutSession. With margin 2
            // and spacing 0, gadgets 20 and 30 wide need 4 + 50 = 54 pixels.
            along += s.cx + spacing_;
            across = std::max<int>(across, s.cy);
        } else {
            along += s.cy + spacing_;
            across = std::max<int>(across, s.cx);
        }
    }
    across += 2 * margin_;
    return direction_ == Horizontal ? TSize(along, across) : TSize(across, along);
}

void TGadgetWindow::LayoutSession() {
    const TRect client = GetClientRect();
    const int length = direction_ == Horizontal ? client.Width() : client.Height();
    int fixed = 2 * margin_;
    int wide = 0;
    for (TGadget* g = first_; g; g = g->next_) {
        if (g->WideAsPossible) {
            ++wide;
            // A wide gadget's own desired length is left out, but its spacing still takes room.
            fixed += spacing_;
            continue;
        }
        const TSize s = g->GetDesiredSize();
        fixed += (direction_ == Horizontal ? s.cx : s.cy) + spacing_;
    }
    // Wide gadgets share the rest equally: length 300 with fixed 104 and two wide gadgets gives 98
    // each. Pixels lost in the division stay unused at the end, and a window too short gives them
    // zero length.
    const int room = wide ? std::max(0, (length - fixed) / wide) : 0;
    int pos = margin_;
    for (TGadget* g = first_; g; g = g->next_) {
        const TSize s = g->GetDesiredSize();
        if (direction_ == Horizontal) {
            const int w = g->WideAsPossible ? room : s.cx;
            // Height is capped to the room between the margins and then centred: in a client
            // height of 24 with margin 2, a gadget 16 high gets top 2 + (20 - 16) / 2 = 4.
            const int h = std::min<int>(s.cy, client.Height() - 2 * margin_);
            const int top = margin_ + (client.Height() - 2 * margin_ - h) / 2;
            g->bounds_ = TRect(pos, top, pos + w, top + h);
            pos += w + spacing_;
        } else {
            const int h = g->WideAsPossible ? room : s.cy;
            // In a vertical window each gadget is stretched between the side margins, whatever its
            // desired width.
            g->bounds_ = TRect(margin_, pos, client.Width() - margin_, pos + h);
            pos += h + spacing_;
        }
    }
    Invalidate(true);
}

void TGadgetWindow::GadgetChangedSize() {
    if (!GetHandle()) return;
    if (TWindow* parent = GetParentO()) parent->DecorationChangedSize();
    LayoutSession();
}

void TGadgetWindow::SetupWindow() {
    TWindow::SetupWindow();
    LayoutSession();
}

void TGadgetWindow::Paint(TDC& dc, bool, TRect& rect) {
    ++paintCount_;
    TBrush face(GetSysColor(COLOR_BTNFACE));
    dc.FillRect(rect, face);
    // Gadgets paint with the same font that GetTextWidth measures.
    dc.SelectObject(*font_);
    PaintGadgets(dc, rect);
}

void TGadgetWindow::PaintGadgets(TDC& dc, const TRect& rect) {
    for (TGadget* g = first_; g; g = g->next_)
        if (g->bounds_.Touches(rect)) g->Paint(dc);
}

bool TGadgetWindow::IdleAction(long idleCount) {
    for (TGadget* g = first_; g; g = g->next_) g->CommandEnable();
    return TWindow::IdleAction(idleCount);
}

void TGadgetWindow::EvSize(UINT sizeType, const TSize& size) {
    TWindow::EvSize(sizeType, size);
    LayoutSession();
}

void TGadgetWindow::EvMouseMove(UINT modKeys, const TPoint& point) {
    TGadget* g = GadgetFromPoint(point);
    if (g != mouseIn_) {
        // The old gadget is left before the new one is entered; moves within one gadget call
        // neither hook. Over a gap g is null, so only the leave is sent.
        if (mouseIn_) mouseIn_->MouseLeave(modKeys, point);
        mouseIn_ = g;
        if (g) g->MouseEnter(modKeys, point);
    }
}

void TGadgetWindow::EvMouseLeave() {
    if (mouseIn_) {
        TGadget* g = mouseIn_;
        mouseIn_ = nullptr;
        // The pointer is outside the window, so a point outside the client area is passed.
        g->MouseLeave(0, TPoint(-1, -1));
    }
}

void TGadgetWindow::EvLButtonDown(UINT modKeys, const TPoint& point) {
    TGadget* g = GadgetFromPoint(point);
    // A disabled gadget is not captured either, so the matching release is not sent to it.
    if (!g || !g->GetEnabled()) return;
    captured_ = g;
    g->LButtonDown(modKeys, point);
}

void TGadgetWindow::EvLButtonUp(UINT modKeys, const TPoint& point) {
    // The release goes to the gadget that was pressed, even if the pointer has since moved off it.
    // The capture is cleared first, so the hook runs with no press pending.
    TGadget* g = captured_;
    captured_ = nullptr;
    if (g) g->LButtonUp(modKeys, point);
}
