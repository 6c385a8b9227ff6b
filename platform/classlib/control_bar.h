// TControlBar: the tool bar of a decorated frame.
#pragma once

#include "platform/classlib/gadget_window.h"

class TDecoratedFrame;

class TControlBar : public TGadgetWindow {
  public:
    TControlBar(TWindow* parent = nullptr, TTileDirection direction = Horizontal,
                TFont* font = nullptr, TModule* module = nullptr);
};
