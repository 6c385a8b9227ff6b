// Timers. A timer runs only from a message loop (the main loop, a modal dialog's, a message
// box's), never in the middle of other code.
#pragma once

#include <cstdint>

#include "platform/winapi/types.h"

// Callback: window (null for a timer without owner), WM_TIMER, timer id, milliseconds since start.
using TIMERPROC = void (*)(HWND, UINT, uint16_t, uint32_t);

// With a callback the callback runs; without one WM_TIMER goes to the owner window. With no owner
// the id is chosen by the system and answered; with an owner the given id is used. 0 on failure.
UINT SetTimer(HWND owner, UINT id, UINT periodMs, TIMERPROC callback);
BOOL KillTimer(HWND owner, UINT id);
