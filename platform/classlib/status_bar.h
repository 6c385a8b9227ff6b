// TStatusBar: the status bar. Its first gadget is its own message field (a text gadget, id
// IDG_MESSAGE, as wide as the room allows); the program's text gadgets follow. A hint text is
// drawn over the whole bar, fields included, until it is taken away.
#pragma once

#include <optional>
#include <string>

#include "platform/classlib/gadget_window.h"
#include "platform/classlib/text_gadget.h"

constexpr int IDG_MESSAGE = 0x7000;

class TStatusBar : public TGadgetWindow {
  public:
    enum TModeIndicator {
        ExtendSelection = 1,
        CapsLock = 2,
        NumLock = 4,
        ScrollLock = 8,
        Overtype = 16,
        RecordingMacro = 32
    };

    // Mode indicators are not offered: modeIndicators must be 0.
    TStatusBar(TWindow* parent = nullptr, TGadget::TBorderStyle borderStyle = TGadget::Recessed,
               unsigned modeIndicators = 0, TFont* font = nullptr, TModule* module = nullptr);

    TTextGadget* GetMessageGadget() const;
    void SetText(const char* text);      // the message field's text
    void SetHintText(const char* text);  // null: show the fields again
    std::optional<std::string> GetHintText() const { return hint_; }

  protected:
    void PaintGadgets(TDC& dc, const TRect& rect) override;

  private:
    std::optional<std::string> hint_;
};
