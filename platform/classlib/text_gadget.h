// TTextGadget: a text field; its width is a number of average characters of the gadget
// window's font, or more where the texts it must show whole need it. A text wider than the
// field is cut at its end. Setting the text it already shows changes and repaints nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/classlib/gadget.h"

class TTextGadget : public TGadget {
  public:
    enum TAlign { Left, Center, Right };

    TTextGadget(int id = 0, TBorderStyle borderStyle = Recessed, TAlign align = Left,
                unsigned numChars = 10, const char* text = nullptr);

    const char* GetText() const { return text_.c_str(); }
    void SetText(const char* text);
    TAlign GetAlign() const { return align_; }
    unsigned GetNumChars() const { return numChars_; }
    // Texts the field must show whole: it is made at least as wide as the widest of them
    // paints in the gadget window's font.
    void SetWidestTexts(std::vector<std::string> texts) { widest_ = std::move(texts); }

    TSize GetDesiredSize() override;

  protected:
    void PaintContent(TDC& dc, const TRect& inner) override;

  private:
    std::string text_;
    TAlign align_;
    unsigned numChars_;
    std::vector<std::string> widest_;
};
