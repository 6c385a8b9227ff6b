// Accelerator tables (FVIRTKEY, FSHIFT, FCONTROL, FALT in platform/winapi/styles.h).
#pragma once

#include "platform/winapi/messages.h"
#include "platform/winapi/types.h"

HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name);  // null when there is no such table
BOOL DestroyAcceleratorTable(HACCEL table);

// Matches a key message against the table: virtual-key entries match WM_KEYDOWN/WM_SYSKEYDOWN
// with exactly the entry's Shift, Ctrl and Alt state; character entries match WM_CHAR (no Alt)
// or WM_SYSCHAR (Alt) with exactly the character the keystroke produced. On a match, when the
// command is an item of the window's menu, WM_INITMENU and WM_INITMENUPOPUP are sent first and
// a disabled item sends nothing; otherwise WM_COMMAND with HIWORD(wParam) 1 goes to the window.
// Answers TRUE for every match (the key is used up), FALSE otherwise.
int TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg);
