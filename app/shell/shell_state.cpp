#include "app/shell/shell_state.h"

#include "platform/classlib/button_gadget.h"

namespace {

TButtonGadget* NewWindowButton(unsigned command) {
    return new TButtonGadget(static_cast<int>(command), static_cast<int>(command),
                             TButtonGadget::Command, false, TButtonGadget::Up);
}

}  // namespace

TStatusBar* FrameStatusBar = nullptr;

// Created before the program entry, after the database object; they live until the end.
WindowButtonSet WindowButtons = {NewWindowButton(CM_WINDOW_AZIMUT),
                                 NewWindowButton(CM_WINDOW_ELEVATION),
                                 NewWindowButton(CM_WINDOW_STATUS)};
