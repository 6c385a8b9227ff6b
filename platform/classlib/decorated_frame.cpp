// TDecoratedFrame: decorations around the client window and menu-selection hints.
#include "platform/classlib/decorated_frame.h"

#include "platform/classlib/gadget_window.h"
#include "platform/classlib/status_bar.h"
#include "platform/winapi/menus/menu.h"

// The hint string of a popup has the id just below that of its first item: first item 101 gives
// 100. Each nesting level takes off one more, so a popup whose first entry is that popup gives 99.
// An empty popup, or one starting with a separator, gives -1.
int PopupHintId(HMENU popup) {
    if (GetMenuItemCount(popup) <= 0) return -1;
    // A popup's state carries its item count, which can look like MF_SEPARATOR: popups first.
    if (HMENU sub = GetSubMenu(popup, 0)) {
        const int inner = PopupHintId(sub);
        return inner < 0 ? -1 : inner - 1;
    }
    if (GetMenuState(popup, 0, MF_BYPOSITION) & MF_SEPARATOR) return -1;
    return int(GetMenuItemID(popup, 0)) - 1;
}

TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd,
                                 bool trackMenuSelection, TModule* module)
    : TFrameWindow(parent, title, clientWnd, false, module), track_(trackMenuSelection) {}

// Keeps only a pointer, so the decoration must stay alive while the frame uses it. The parent is
// set before Create, and before the frame has a window nothing is created or laid out here.
// Insertion order matters to LayoutClient.
void TDecoratedFrame::Insert(TWindow& decoration, TLocation location) {
    decoration.SetParent(this);
    decorations_.push_back({&decoration, location});
    if (GetHandle() && !decoration.GetHandle()) decoration.Create();
    LayoutClient();
}

TStatusBar* TDecoratedFrame::GetStatusBar() const {
    for (const Decoration& d : decorations_)
        if (auto* bar = dynamic_cast<TStatusBar*>(d.window)) return bar;
    return nullptr;
}

void TDecoratedFrame::ShowHint(int id) {
    TStatusBar* bar = GetStatusBar();
    // Recorded even without a status bar. A negative id stands for an entry without a hint and
    // blanks the text without a string lookup.
    shownHint_ = id;
    if (!bar) return;
    const std::string text = id >= 0 ? GetModule()->LoadString(UINT(id)) : std::string();
    bar->SetHintText(text.c_str());
}

void TDecoratedFrame::ClearHint() {
    // -2 means that no hint is being shown, as distinct from the -1 of a selected entry that has
    // none.
    shownHint_ = -2;
    if (TStatusBar* bar = GetStatusBar()) bar->SetHintText(nullptr);
}

void TDecoratedFrame::HintCommand(int id) {
    if (id >= 0)
        ShowHint(id);
    else
        ClearHint();
}

// The size in the message is 0; LayoutClient does not depend on it, as it measures the client area
// itself.
void TDecoratedFrame::DecorationChangedSize() { SendMessage(WM_SIZE, SIZE_RESTORED, 0); }

void TDecoratedFrame::EvMenuSelect(UINT item, UINT flags, HMENU menu) {
    if (!track_) {
        DefaultProcessing();
        return;
    }
    // The closing of the menu must be tested first: 0xFFFF has every flag bit set and would also
    // pass as a popup.
    if (flags == 0xFFFF && !menu)
        ClearHint();
    else if (flags & MF_POPUP)
        ShowHint(PopupHintId(GetSubMenu(menu, int(item))));
    else if (flags & MF_SEPARATOR)
        ShowHint(-1);
    else
        ShowHint(int(item));
}

void TDecoratedFrame::EvExitMenuLoop() {
    if (track_) ClearHint();
    DefaultProcessing();
}

// Each decoration takes its strip from the space its predecessors left, and the client window gets
// the rest. In a 640 by 480 area, a top bar of 30 and then a bottom bar of 20 leave the client 640
// by 430 at y 30. A left bar inserted after them is 430 high; inserted first, it would be 480.
void TDecoratedFrame::LayoutClient() {
    if (!GetHandle()) return;
    const TRect r = GetClientRect();
    int top = 0, bottom = r.Height(), left = 0, right = r.Width();
    // Gadget windows are asked for the size they want; other windows use the height in Attr, where
    // an unset or negative one counts as 0.
    auto heightOf = [](TWindow* w) {
        if (auto* g = dynamic_cast<TGadgetWindow*>(w)) return g->GetDesiredSize().cy;
        return w->Attr.H > 0 ? w->Attr.H : 0;
    };
    auto widthOf = [](TWindow* w) {
        if (auto* g = dynamic_cast<TGadgetWindow*>(w)) return g->GetDesiredSize().cx;
        return w->Attr.W > 0 ? w->Attr.W : 0;
    };
    for (const Decoration& d : decorations_) {
        // A decoration that has no window yet takes up no space.
        if (!d.window->GetHandle()) continue;
        switch (d.location) {
            case Top: {
                const int h = heightOf(d.window);
                d.window->MoveWindow(left, top, right - left, h, true);
                top += h;
                break;
            }
            case Bottom: {
                const int h = heightOf(d.window);
                bottom -= h;
                d.window->MoveWindow(left, bottom, right - left, h, true);
                break;
            }
            case Left: {
                const int w = widthOf(d.window);
                d.window->MoveWindow(left, top, w, bottom - top, true);
                left += w;
                break;
            }
            case Right: {
                const int w = widthOf(d.window);
                right -= w;
                d.window->MoveWindow(right, top, w, bottom - top, true);
                break;
            }
            case None:
                break;
        }
    }
    TWindow* client = GetClientWindow();
    // The frame can be its own client window, and must then not be moved inside itself. The sizes
    // are held at 0 for when the decorations need more room than there is.
    if (client && client != this && client->GetHandle())
        client->MoveWindow(left, top, std::max(0, right - left), std::max(0, bottom - top), false);
}
