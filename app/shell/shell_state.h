// Program-wide state of the main window: the frame's status bar and the tool bar's three
// window-toggle buttons. The display windows' state is app/display/display_window_state.h.
#pragma once

#include "resources/resource_ids.h"

class TStatusBar;
class TButtonGadget;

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
