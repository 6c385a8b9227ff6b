// Tool-bar buttons.
#include "platform/classlib/button_gadget.h"

#include "platform/classlib/command_enabler.h"
#include "platform/classlib/dc.h"
#include "platform/classlib/gadget_window.h"
#include "platform/classlib/xmsg.h"

namespace {

// Draws a tool-bar button and turns clicks into posted commands. A press sets pressed_; a release
// inside the button changes its state according to its type, repaints it and then posts WM_COMMAND
// to the gadget window's parent. CommandEnable routes an enabler through that same parent, and the
// enabler writes the answer back into the button, so its enabled flag and check state follow the
// command's handler. Painting reads the same fields and loads the picture when it is first needed.
class TButtonGadgetEnabler : public TCommandEnabler {
  public:
    TButtonGadgetEnabler(TButtonGadget& button, HWND receiver)
        : TCommandEnabler(UINT(button.GetId()), receiver), button_(button) {}
    void Enable(bool enable) override {
        TCommandEnabler::Enable(enable);
        button_.SetEnabled(enable);
    }
    void SetCheck(int state) override {
        TCommandEnabler::SetCheck(state);
        button_.SetButtonState(state == Checked         ? TButtonGadget::Down
                               : state == Indeterminate ? TButtonGadget::Indeterminate
                                                        : TButtonGadget::Up);
    }

  private:
    TButtonGadget& button_;
};

// Room left on each side of the picture for the edge lines: a 16 by 15 picture asks for 22 by 21,
// a missing one for 26 by 26.
constexpr int kBorder = 3;

}  // namespace

TButtonGadget::TButtonGadget(TResId picId, int id, TType type, bool enabled, TState state, bool)
    : TGadget(id, Raised), picId_(picId), type_(type), state_(state) {
    // Set directly: the button is not in a window yet.
    TGadget::SetEnabled(enabled);
}

TButtonGadget::~TButtonGadget() = default;

const TBitmap* TButtonGadget::Picture() {
    if (!pictureTried_) {
        // Set before the attempt, so a picture that fails to load is not looked for again at each
        // paint or size query.
        pictureTried_ = true;
        TModule* module = GetGadgetWindow() ? GetGadgetWindow()->GetModule() : GetProgramModule();
        try {
            picture_ = std::make_unique<TBitmap>(*module, picId_);
        } catch (const TXOwl&) {
            picture_.reset();  // a button without its picture is drawn blank
        }
    }
    return picture_ && picture_->GetHandle() ? picture_.get() : nullptr;
}

void TButtonGadget::SetButtonState(TState state) {
    // The enabler calls this each time the command is asked about, so without the test an
    // unchanged button would be repainted again and again.
    if (state_ == state) return;
    state_ = state;
    Invalidate();
}

void TButtonGadget::SetEnabled(bool enabled) {
    // Disabling drops a press under way: LButtonUp returns at once when pressed_ is false, so the
    // release sends no command.
    if (!enabled) pressed_ = false;
    TGadget::SetEnabled(enabled);
}

TSize TButtonGadget::GetDesiredSize() {
    const TBitmap* pic = Picture();
    const int w = pic ? pic->Width() : 20, h = pic ? pic->Height() : 20;
    return TSize(w + 2 * kBorder, h + 2 * kBorder);
}

void TButtonGadget::CommandEnable() {
    TGadgetWindow* w = GetGadgetWindow();
    TWindow* target = w ? w->GetParentO() : nullptr;
    if (!target) return;
    // The receiver is the parent's window, the same one that gets the command from LButtonUp, so
    // the question and the click start at the same place.
    TButtonGadgetEnabler ce(*this, target->GetHandle());
    target->RouteCommandEnable(ce);
}

void TButtonGadget::MouseEnter(UINT, const TPoint&) {
    TGadgetWindow* w = GetGadgetWindow();
    if (w && w->GetHintMode() == TGadgetWindow::EnterHints) w->SetHintCommand(GetId());
}

void TButtonGadget::MouseLeave(UINT, const TPoint&) {
    TGadgetWindow* w = GetGadgetWindow();
    if (w && w->GetHintMode() != TGadgetWindow::NoHints) w->SetHintCommand(-1);
    // Leaving cancels the press for good; coming back with the mouse button still held and
    // releasing it does not count as a click.
    if (pressed_) {
        pressed_ = false;
        Invalidate();
    }
}

void TButtonGadget::LButtonDown(UINT, const TPoint&) {
    if (!GetEnabled()) return;
    pressed_ = true;
    Invalidate();
    TGadgetWindow* w = GetGadgetWindow();
    if (w && w->GetHintMode() == TGadgetWindow::PressHints) w->SetHintCommand(GetId());
}

void TButtonGadget::LButtonUp(UINT, const TPoint& point) {
    if (!pressed_) return;
    pressed_ = false;
    TGadgetWindow* w = GetGadgetWindow();
    const bool inside = GetBounds().Contains(point);
    if (inside && GetEnabled()) {
        // A NonExclusive button toggles, and from Indeterminate it goes Down. An Exclusive one
        // only goes Down here, so a second click does not raise it. A Command button keeps its
        // state.
        if (type_ == NonExclusive)
            state_ = state_ == Down ? Up : Down;
        else if (type_ == Exclusive)
            state_ = Down;
    }
    Invalidate();
    if (!w) return;
    if (w->GetHintMode() == TGadgetWindow::PressHints) w->SetHintCommand(-1);
    // The button is drawn at rest before its command goes out.
    w->UpdateWindow();
    // Posted rather than sent, so the handler runs from the message loop after this method has
    // returned.
    if (inside && GetEnabled() && w->GetParentO())
        w->GetParentO()->PostMessage(WM_COMMAND, MAKELONG(WORD(GetId()), 0), 0);
}

void TButtonGadget::Paint(TDC& dc) {
    const TRect& b = GetBounds();
    // Indeterminate has no look of its own and is drawn like Up.
    const bool sunk = pressed_ || state_ == Down;
    TBrush face(GetSysColor(COLOR_BTNFACE));
    dc.FillRect(b, face);
    if (state_ == Down && !pressed_) {
        // A checked button: a lighter face.
        TBrush light(RGB(224, 224, 224));
        dc.FillRect(TRect(b.left + 2, b.top + 2, b.right - 2, b.bottom - 2), light);
    }
    TBrush black(RGB(0, 0, 0)), shadow(GetSysColor(COLOR_BTNSHADOW)),
        hi(GetSysColor(COLOR_BTNHIGHLIGHT));
    // FillRect leaves out the right and bottom edges of its rectangle, so top to top + 1 gives a
    // line one pixel thick. Swapping the light and dark edges makes the button look pushed in.
    dc.FillRect(TRect(b.left, b.top, b.right, b.top + 1), sunk ? black : hi);
    dc.FillRect(TRect(b.left, b.top, b.left + 1, b.bottom), sunk ? black : hi);
    dc.FillRect(TRect(b.left, b.bottom - 1, b.right, b.bottom), sunk ? hi : black);
    dc.FillRect(TRect(b.right - 1, b.top, b.right, b.bottom), sunk ? hi : black);
    if (!sunk) {
        dc.FillRect(TRect(b.left + 1, b.bottom - 2, b.right - 1, b.bottom - 1), shadow);
        dc.FillRect(TRect(b.right - 2, b.top + 1, b.right - 1, b.bottom - 1), shadow);
    }
    const TBitmap* pic = Picture();
    if (!pic) return;
    // The picture moves one pixel right and down with a sunk button.
    const int off = sunk ? 1 : 0;
    const int x = b.left + (b.Width() - pic->Width()) / 2 + off;
    const int y = b.top + (b.Height() - pic->Height()) / 2 + off;
    TMemoryDC mem(dc);
    mem.SelectObject(*pic);
    if (GetEnabled()) {
        dc.BitBlt(x, y, pic->Width(), pic->Height(), mem, 0, 0, SRCCOPY);
        return;
    }
    // Disabled: the picture's dark parts in grey, the rest in the face colour.
    if (!grayed_) {
        // The grey copy is kept, because reading and writing it pixel by pixel is too slow to
        // repeat at each paint.
        grayed_ = std::make_unique<TBitmap>(dc, pic->Width(), pic->Height());
        // This context ends with the block and lets go of the bitmap, which can be selected into
        // only one context at a time; the context below selects it again.
        TMemoryDC gray(dc);
        gray.SelectObject(*grayed_);
        for (int py = 0; py < pic->Height(); ++py)
            for (int px = 0; px < pic->Width(); ++px) {
                const COLORREF c = GetPixel(mem, px, py);
                // Brightness from 0 to 255, weighted 3, 6 and 1 for red, green and blue. Pure red
                // gives 765 / 10 = 76 and turns to shadow; yellow gives 2295 / 10 = 229 and turns
                // to the face colour.
                const int lum = (GetRValue(c) * 3 + GetGValue(c) * 6 + GetBValue(c)) / 10;
                SetPixel(gray, px, py,
                         lum < 160 ? GetSysColor(COLOR_BTNSHADOW) : GetSysColor(COLOR_BTNFACE));
            }
    }
    TMemoryDC gray(dc);
    gray.SelectObject(*grayed_);
    dc.BitBlt(x, y, pic->Width(), pic->Height(), gray, 0, 0, SRCCOPY);
}
