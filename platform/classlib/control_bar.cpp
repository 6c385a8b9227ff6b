// The tool bar.
#include "platform/classlib/control_bar.h"

// A gadget window with a margin of 2 and no spacing between gadgets.
TControlBar::TControlBar(TWindow* parent, TTileDirection direction, TFont* font, TModule* module)
    : TGadgetWindow(parent, direction, font, module) {
    margin_ = 2;
    spacing_ = 0;
}
