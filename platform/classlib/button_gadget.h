// TButtonGadget: a tool-bar button with a picture (the bitmap resource picId) and a command.
// A click on an enabled button posts WM_COMMAND with its id to the gadget window's parent
// frame after the button has come back up; a disabled button sends nothing. At idle the button
// follows the enabler of its command (enabled, and Down while checked).
#pragma once

#include <memory>

#include "platform/classlib/gadget.h"
#include "platform/classlib/module.h"

class TBitmap;

class TButtonGadget : public TGadget {
  public:
    enum TType { Command, Exclusive, NonExclusive };
    enum TState { Up, Down, Indeterminate };

    TButtonGadget(TResId picId, int id, TType type = Command, bool enabled = false,
                  TState state = Up, bool repeat = false);
    ~TButtonGadget() override;

    TType GetButtonType() const { return type_; }
    TState GetButtonState() const { return state_; }
    void SetButtonState(TState state);       // repaints only on a change
    void SetEnabled(bool enabled) override;  // repaints only on a change
    bool IsPressed() const { return pressed_; }

    TSize GetDesiredSize() override;
    void CommandEnable() override;
    void MouseEnter(UINT modKeys, const TPoint& point) override;
    void MouseLeave(UINT modKeys, const TPoint& point) override;
    void LButtonDown(UINT modKeys, const TPoint& point) override;
    void LButtonUp(UINT modKeys, const TPoint& point) override;
    void Paint(TDC& dc) override;

  private:
    const TBitmap* Picture();
    TResId picId_;
    TType type_;
    TState state_;
    bool pressed_ = false;  // held down by the mouse
    std::unique_ptr<TBitmap> picture_;
    std::unique_ptr<TBitmap> grayed_;
    bool pictureTried_ = false;
};
