/*
 * Defines the shared variables through which the window commands, chart callbacks and value
 * updates find the display windows, their buttons and their chart handles.
 */
#include "app/display/display_window_state.h"

#include "platform/classlib/button_gadget.h"
#include "resources/resource_ids.h"

namespace {

TButtonGadget* NewWindowButton(unsigned command) {
    // The command number is also the bitmap's resource number, so each command needs a button
    // bitmap under its own number.
    return new TButtonGadget(static_cast<int>(command), static_cast<int>(command),
                             TButtonGadget::Command, false, TButtonGadget::Up);
}

}  // namespace

DisplayWindowStates DisplayWindowState;

// Created before the program entry, after the database object; they live until the end.
WindowButtonSet WindowButtons = {NewWindowButton(CM_WINDOW_AZIMUT),
                                 NewWindowButton(CM_WINDOW_ELEVATION),
                                 NewWindowButton(CM_WINDOW_STATUS)};

QCTOPDESC ChartTopDescriptor{};
QCDEVDESC* ChartDeviceDescriptor = nullptr;

int AzimutDataSet = 0;
int ElevationDataSet = 0;
QCGRAPHDESC* StatusLedGraph = nullptr;
std::array<int, 16> StatusLeds{};
