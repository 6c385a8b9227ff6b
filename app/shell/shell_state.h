// Program-wide state of the shell: the main frame's status bar, the timer's tick counter and
// id, the start-up window, and what the database commands remember from one command to the
// next. The tool bar's window-toggle buttons are app/display/display_window_state.h.
#pragma once

#include <cstdint>

#include "platform/winapi/types.h"

class TBitmap;
class TStatusBar;
class Startupwindow;

// The main frame's status bar, set once while the frame is built; null before.
extern TStatusBar* FrameStatusBar;

// The timer routine's tick counter: runs 1, 2, ..., 10000, 0, 1, ...; 0 when the program starts.
extern std::int16_t TickCounter;

// The id of the program's one timer, 0 until it is set (it is never killed).
extern UINT ProgramTimerId;

// The start-up window of this run, and its picture (BITMAP 1, loaded once, never freed).
extern Startupwindow* StartupWindow;
extern TBitmap* StartupPicture;

// Set when a File Open ends without a choice; cleared when the database gets a name or is
// written.
extern bool EmptiedByCancelledOpen;
