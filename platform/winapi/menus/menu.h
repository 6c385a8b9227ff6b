// Menus: menu bars and popups with command items, separators and check marks (MF_* flags in
// platform/winapi/styles.h). A menu bar given to a top-level window shows above its client
// area. While the user works in it the window receives WM_INITMENU (once per opening of the
// bar), WM_INITMENUPOPUP before each popup shows, WM_MENUSELECT for the highlighted item (a
// popup: MF_POPUP and its index; a separator: MF_SEPARATOR and id 0; menu closed: flags 0xFFFF
// and menu 0), WM_EXITMENULOOP when it closes and WM_COMMAND (HIWORD 0) for a chosen item.
#pragma once

#include "platform/winapi/styles.h"
#include "platform/winapi/types.h"

HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);  // with its popups
// flags: MF_STRING, MF_SEPARATOR, MF_POPUP (idOrPopup is then the popup), MF_CHECKED, MF_GRAYED.
BOOL AppendMenu(HMENU menu, UINT flags, uintptr_t idOrPopup, LPCSTR text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, uintptr_t idOrPopup, LPCSTR text);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);  // popups are kept, not destroyed
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);  // popups are destroyed

int GetMenuItemCount(HMENU menu);              // -1 for a bad menu
UINT GetMenuItemID(HMENU menu, int position);  // 0xFFFFFFFF for a popup, 0 for a separator
HMENU GetSubMenu(HMENU menu, int position);
UINT GetMenuState(HMENU menu, UINT item, UINT flags);  // MF_ bits; 0xFFFFFFFF when not found
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int maxCount, UINT flags);
BOOL ModifyMenu(HMENU menu, UINT item, UINT flags, uintptr_t idOrPopup, LPCSTR text);

// item is a command id with MF_BYCOMMAND (searched in popups too) or a position with
// MF_BYPOSITION. Both answer the previous state, or 0xFFFFFFFF (as DWORD) when not found.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);  // MF_CHECKED / MF_UNCHECKED
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);  // MF_ENABLED / MF_GRAYED / MF_DISABLED

HMENU GetMenu(HWND hwnd);
BOOL SetMenu(HWND hwnd, HMENU menu);  // the window shows this menu bar; null removes it
BOOL DrawMenuBar(HWND hwnd);
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);  // a new menu from a menu resource

// Finds the popup (at any depth) that holds the command; null when none does.
HMENU FindMenuPopupOf(HMENU menu, UINT command);
