// Gadgets: the parts of a gadget window (tool bar, status bar), each with an id and bounds,
// painted by the gadget window in order.
#pragma once

#include "platform/classlib/geometry.h"

class TDC;
class TGadgetWindow;

class TGadget {
  public:
    enum TBorderStyle { None, Plain, Raised, Recessed, Embossed };

    explicit TGadget(int id = 0, TBorderStyle borderStyle = None);
    virtual ~TGadget();
    TGadget(const TGadget&) = delete;
    TGadget& operator=(const TGadget&) = delete;

    int GetId() const { return id_; }
    TGadget* NextGadget() const { return next_; }
    TGadgetWindow* GetGadgetWindow() const { return window_; }
    TBorderStyle GetBorderStyle() const { return borderStyle_; }
    const TRect& GetBounds() const { return bounds_; }
    bool GetEnabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);
    bool WideAsPossible = false;  // takes the room left over in the window

    virtual TSize GetDesiredSize();  // border included
    virtual void Paint(TDC& dc);     // border, then PaintContent
    virtual void CommandEnable() {}  // at idle: follow the enabler of the command
    virtual void MouseEnter(UINT modKeys, const TPoint& point);
    virtual void MouseLeave(UINT modKeys, const TPoint& point);
    virtual void LButtonDown(UINT modKeys, const TPoint& point);
    virtual void LButtonUp(UINT modKeys, const TPoint& point);
    void Invalidate();  // repaint this gadget's bounds

  protected:
    virtual void PaintContent(TDC& dc, const TRect& inner) {
        (void)dc;
        (void)inner;
    }
    int BorderWidth() const { return borderStyle_ == None ? 0 : 1; }
    TRect InnerRect() const;

  private:
    friend class TGadgetWindow;
    int id_;
    TBorderStyle borderStyle_;
    bool enabled_ = true;
    TRect bounds_;
    TGadget* next_ = nullptr;
    TGadgetWindow* window_ = nullptr;
};

// Blank room of the given width and height in pixels.
class TSeparatorGadget : public TGadget {
  public:
    explicit TSeparatorGadget(int size = 0);
    TSize GetDesiredSize() override { return TSize(size_, size_); }

  private:
    int size_;
};
