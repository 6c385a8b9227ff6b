// Program-wide state of the three display windows: for each, whether it was created and is
// shown or hidden, and its object once created; and the tool bar's window-toggle buttons.
#pragma once

#include <cstdint>

class AzimutWin;
class ElevWin;
class StatusWin;
class TButtonGadget;

// State of one display window: 0 not created, 1 shown, 2 hidden; the object once created.
enum : std::uint8_t { DisplayNotCreated = 0, DisplayShown = 1, DisplayHidden = 2 };

template <class Window>
struct DisplayWindowSlot {
    std::uint8_t State = DisplayNotCreated;
    Window* Object = nullptr;
};

struct DisplayWindowStates {
    DisplayWindowSlot<AzimutWin> Azimut;
    DisplayWindowSlot<ElevWin> Elevation;
    DisplayWindowSlot<StatusWin> Status;
};

extern DisplayWindowStates DisplayWindowState;

// The tool bar's window-toggle buttons for the commands 3107 (Azimut), 112 (Elevation) and
// 113 (Status). They exist, disabled and up, before the program entry runs; the tool bar
// holds them once it is built. Up while the window is not shown, down while it is shown.
struct WindowButtonSet {
    TButtonGadget* Azimut;
    TButtonGadget* Elevation;
    TButtonGadget* Status;
};

extern WindowButtonSet WindowButtons;
