// The help engine: WinHelp shows a help file in a help window of its own.
#pragma once

#include "platform/winapi/types.h"

inline constexpr UINT HELP_INDEX = 0x0003;
inline constexpr UINT HELP_CONTENTS = 0x0003;
inline constexpr UINT HELP_HELPONHELP = 0x0004;

// HELP_INDEX: reads the file (the path as given, relative to the working folder) and
//   shows its contents topic in the help window; a missing or malformed file gives a
//   message box and FALSE.
// HELP_HELPONHELP: shows the topics on how to use the help window itself.
// Other commands answer FALSE. The window stays open after the call and is reused by
// the next one; window and data are not used.
BOOL WinHelp(HWND window, LPCSTR file, UINT command, DWORD data);
