// Accelerator tables and their translation.
#include "platform/winapi/menus/accelerator.h"

#include <set>
#include <vector>

#include "platform/winapi/menus/menu.h"
#include "platform/winapi/styles.h"
#include "platform/winapi/system/resources.h"
#include "platform/winapi/windows/window.h"

struct HACCEL__ {
    std::vector<AcceleratorEntry> entries;
};

namespace {
std::set<HACCEL>& LiveTables() {
    static std::set<HACCEL> live;
    return live;
}
}  // namespace

HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name) {
    const AcceleratorTable* t = FindAcceleratorTable(instance, name);
    if (!t) return nullptr;
    auto* table = new HACCEL__;
    table->entries.assign(t->Entries().begin(), t->Entries().end());
    LiveTables().insert(table);
    return table;
}

BOOL DestroyAcceleratorTable(HACCEL table) {
    if (!LiveTables().count(table)) return FALSE;
    LiveTables().erase(table);
    delete table;
    return TRUE;
}

int TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg) {
    if (!msg || !LiveTables().count(table) || !IsWindow(hwnd)) return FALSE;
    const UINT m = msg->message;
    const bool keyMessage = m == WM_KEYDOWN || m == WM_SYSKEYDOWN;
    const bool charMessage = m == WM_CHAR || m == WM_SYSCHAR;
    if (!keyMessage && !charMessage) return FALSE;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool alt = m == WM_SYSKEYDOWN || m == WM_SYSCHAR;
    for (const AcceleratorEntry& e : table->entries) {
        const bool virt = (e.flags & FVIRTKEY) != 0;
        const bool wantAlt = (e.flags & FALT) != 0;
        if (virt) {
            if (!keyMessage || msg->wParam != e.key) continue;
            if (shift != ((e.flags & FSHIFT) != 0) || ctrl != ((e.flags & FCONTROL) != 0) ||
                alt != wantAlt)
                continue;
        } else {
            if (!charMessage || msg->wParam != e.key || alt != wantAlt) continue;
        }
        // A match: the menu is brought up to date first; a disabled item sends nothing.
        HMENU menu = GetMenu(hwnd);
        HMENU popup = menu ? FindMenuPopupOf(menu, e.command) : nullptr;
        if (popup) {
            SendMessage(hwnd, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
            if (popup != menu) {
                int index = 0;
                const int n = GetMenuItemCount(menu);
                for (int i = 0; i < n; ++i) {
                    if (GetSubMenu(menu, i) == popup) {
                        index = i;
                        break;
                    }
                }
                SendMessage(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
                            MAKELPARAM(WORD(index), 0));
            }
            const UINT state = GetMenuState(menu, e.command, MF_BYCOMMAND);
            if (state != UINT(-1) && (state & (MF_GRAYED | MF_DISABLED))) return TRUE;
        }
        SendMessage(hwnd, WM_COMMAND, MAKELONG(e.command, 1), 0);
        return TRUE;
    }
    return FALSE;
}
