#include "app/shell/shell_state.h"

TStatusBar* FrameStatusBar = nullptr;
