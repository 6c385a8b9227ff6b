// TTextGadget: a text field; its width is a number of average characters of the gadget
// window's font. Setting the text it already shows changes and repaints nothing.
#pragma once

#include <string>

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

    TSize GetDesiredSize() override;

  protected:
    void PaintContent(TDC& dc, const TRect& inner) override;

  private:
    std::string text_;
    TAlign align_;
    unsigned numChars_;
};
