// Program-wide state of the main window: the three display windows, the frame's status bar
// and the tool bar's three window-toggle buttons.
#pragma once

#include <cstdint>

#include "resources/resource_ids.h"

class AzimutWin;
class ElevWin;
class StatusWin;
class TStatusBar;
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

// The main frame's status bar, set once while the frame is built; null before.
extern TStatusBar* FrameStatusBar;

// The tool bar's window-toggle buttons for the commands 3107 (Azimut), 112 (Elevation) and
// 113 (Status). They exist, disabled and up, before the program entry runs; the tool bar
// holds them once it is built. Up while the window is not shown, down while it is shown.
struct WindowButtonSet {
    TButtonGadget* Azimut;
    TButtonGadget* Elevation;
    TButtonGadget* Status;
};

extern WindowButtonSet WindowButtons;
