// Program-wide state of the main window: the frame's status bar. The tool bar's window-toggle
// buttons are app/display/display_window_state.h.
#pragma once

class TStatusBar;

// The main frame's status bar, set once while the frame is built; null before.
extern TStatusBar* FrameStatusBar;
