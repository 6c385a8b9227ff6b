/*
 * Defines the shell's shared globals with the values they hold at program start.
 */
#include "app/shell/shell_state.h"

TStatusBar* FrameStatusBar = nullptr;
std::int16_t TickCounter = 0;
UINT ProgramTimerId = 0;
Startupwindow* StartupWindow = nullptr;
TBitmap* StartupPicture = nullptr;
bool EmptiedByCancelledOpen = false;
