// Facts about the system and the program's module.
#pragma once

#include "platform/winapi/types.h"

// The window-system version: major in the low byte, minor in the high byte of the low word
// (3.10: 0x0A03).
DWORD GetVersion();

// Full path of the module's file: the running program for the program's instance or null; other
// registered modules get that path with "#<n>" appended.
// Answers the length copied, cut to size - 1 and zero-terminated.
int GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size);

// Converts text from the OEM to the Windows character set (in place when both are the same).
void OemToAnsi(LPCSTR source, LPSTR dest);
void AnsiToOem(LPCSTR source, LPSTR dest);

DWORD GetTickCount();  // milliseconds since the program started
void MessageBeep(UINT type);

// Screen metrics.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
int GetSystemMetrics(int index);
