// TGadgetWindow: a window that lays out and paints a row of gadgets, tracks the mouse over
// them, shows button hints through its decorated frame and asks their enablers at idle.
#pragma once

#include <memory>
#include <string>

#include "platform/classlib/gadget.h"
#include "platform/classlib/gdi_objects.h"
#include "platform/classlib/window.h"

class TGadgetWindow : public TWindow {
  public:
    enum TTileDirection { Horizontal, Vertical };
    enum THintMode { PressHints, NoHints, EnterHints };
    enum TPlacement { Before, After };

    // Takes ownership of font (null: an 8-point gadget-window font).
    TGadgetWindow(TWindow* parent = nullptr, TTileDirection direction = Horizontal,
                  TFont* font = nullptr, TModule* module = nullptr);
    ~TGadgetWindow() override;  // deletes the gadgets

    // Adds a gadget (owned from now on) after (or before) sibling; no sibling: at the end (or
    // the start).
    void Insert(TGadget& gadget, TPlacement placement = After, TGadget* sibling = nullptr);
    TGadget* Remove(TGadget& gadget);  // gives the gadget back to the caller
    TGadget* FirstGadget() const { return first_; }
    TGadget* NextGadget(TGadget& gadget) const { return gadget.NextGadget(); }
    TGadget* GadgetWithId(int id) const;
    TGadget* GadgetFromPoint(const TPoint& point) const;
    int NumGadgets() const;

    void SetHintMode(THintMode mode) { hintMode_ = mode; }
    THintMode GetHintMode() const { return hintMode_; }
    // Called by buttons: show the hint of id (-1: take it away).
    void SetHintCommand(int id);

    const TFont& GetFont() const { return *font_; }
    int GetFontAverageWidth() const;  // average width of letters and digits of the font, in pixels
    int GetFontHeight() const;
    int GetTextWidth(const std::string& text) const;  // painted width in the font, in pixels
    TTileDirection GetDirection() const { return direction_; }
    TSize GetDesiredSize();                            // room for all gadgets
    void LayoutSession();                              // places the gadgets again and repaints
    int GetPaintCount() const { return paintCount_; }  // WM_PAINTs so far (for tests)

    void SetupWindow() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    bool IdleAction(long idleCount) override;
    void EvSize(UINT sizeType, const TSize& size) override;
    void EvMouseMove(UINT modKeys, const TPoint& point) override;
    void EvMouseLeave() override;
    void EvLButtonDown(UINT modKeys, const TPoint& point) override;
    void EvLButtonUp(UINT modKeys, const TPoint& point) override;

  protected:
    virtual void PaintGadgets(TDC& dc, const TRect& rect);
    TGadget* first_ = nullptr;
    int margin_ = 2;
    int spacing_ = 0;

  private:
    friend class TGadget;
    void GadgetChangedSize();
    TTileDirection direction_;
    std::unique_ptr<TFont> font_;
    THintMode hintMode_ = PressHints;
    TGadget* mouseIn_ = nullptr;
    TGadget* captured_ = nullptr;
    int paintCount_ = 0;
};
