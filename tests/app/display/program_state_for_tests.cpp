// The program-wide display-window state and window buttons, which the program itself defines.
#include "app/shell/shell_state.h"

DisplayWindowStates DisplayWindowState;
WindowButtonSet WindowButtons{};
TStatusBar* FrameStatusBar = nullptr;
