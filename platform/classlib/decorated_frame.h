// TDecoratedFrame: a frame with decorations (tool bar on top, status bar at the bottom) around
// its client window, and optionally menu-selection tracking: the hint of the highlighted menu
// item (string resource with the item's id; a popup's is one below its first item's id; a
// separator's is empty) is drawn over the whole status bar until the menu closes.
#pragma once

#include <vector>

#include "platform/classlib/frame_window.h"

class TStatusBar;

class TDecoratedFrame : public TFrameWindow {
  public:
    enum TLocation { None, Top, Bottom, Left, Right };

    TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd,
                    bool trackMenuSelection = false, TModule* module = nullptr);

    // Places a decoration (its window is created with the frame's). The frame owns it.
    void Insert(TWindow& decoration, TLocation location = Top);
    TStatusBar* GetStatusBar() const;  // the first status bar inserted, or null

    // Shows the hint of a command (its string resource) over the status bar; -1 or an id
    // without a string: an empty hint. ClearHint brings the fields back.
    void ShowHint(int id);
    void ClearHint();
    int GetShownHint() const { return shownHint_; }  // -2 when no hint is shown
    void HintCommand(int id) override;               // ShowHint, or ClearHint for -1
    void DecorationChangedSize() override;           // lays the decorations out again

    void EvMenuSelect(UINT item, UINT flags, HMENU menu) override;
    void EvExitMenuLoop() override;

  protected:
    void LayoutClient() override;

  private:
    struct Decoration {
        TWindow* window;
        TLocation location;
    };
    std::vector<Decoration> decorations_;
    bool track_;
    int shownHint_ = -2;
};

// The hint number of a popup: one below its first item's id (a first item that is a popup
// counts with its own hint number); -1 for an empty popup.
int PopupHintId(HMENU popup);
