// Menus as data, kept in step with the Qt menus that show them.
#include "platform/winapi/menus/menu.h"

#include <cstring>
#include <set>

#include "platform/winapi/menus/menu_internal.h"
#include "platform/winapi/system/resources.h"
#include "platform/winapi/windows/window_internal.h"

namespace {

std::set<HMENU>& LiveMenus() {
    static std::set<HMENU> live;
    return live;
}

HMENU NewMenu(bool popup) {
    HMENU m = new HMENU__;
    m->isPopup = popup;
    LiveMenus().insert(m);
    return m;
}

// The item by command (searched in popups too) or by position; null when not found.
HMENU__::Item* FindItem(HMENU menu, UINT item, UINT flags, HMENU* holder = nullptr) {
    if (!winapi_internal::IsLiveMenu(menu)) return nullptr;
    if (flags & MF_BYPOSITION) {
        if (item >= menu->items.size()) return nullptr;
        if (holder) *holder = menu;
        return &menu->items[item];
    }
    for (auto& it : menu->items) {
        if (!(it.flags & MF_POPUP) && !(it.flags & MF_SEPARATOR) && it.id == item) {
            if (holder) *holder = menu;
            return &it;
        }
    }
    for (auto& it : menu->items)
        if (it.popup)
            if (auto* found = FindItem(it.popup, item, flags, holder)) return found;
    return nullptr;
}

HMENU__::Item MakeItem(UINT flags, uintptr_t idOrPopup, LPCSTR text) {
    HMENU__::Item item;
    item.flags = flags & ~UINT(MF_BYPOSITION | MF_APPEND | MF_CHANGE | MF_DELETE | MF_REMOVE);
    if (flags & MF_POPUP) {
        item.popup = reinterpret_cast<HMENU>(idOrPopup);
        if (item.popup) item.popup->isPopup = true;
    } else if (!(flags & MF_SEPARATOR)) {
        item.id = UINT(idOrPopup);
    }
    if (text && !(flags & MF_SEPARATOR)) item.text = text;
    return item;
}

HMENU FromTemplate(std::span<const MenuItemTemplate> items, bool popup) {
    HMENU m = NewMenu(popup);
    for (const MenuItemTemplate& t : items) {
        if (t.IsSeparator()) {
            AppendMenu(m, MF_SEPARATOR, 0, nullptr);
        } else if (t.IsPopup()) {
            HMENU sub = FromTemplate(t.Items(), true);
            AppendMenu(m, MF_POPUP | (t.flags & (MF_GRAYED | MF_DISABLED)),
                       reinterpret_cast<uintptr_t>(sub), t.text);
        } else {
            AppendMenu(m, MF_STRING | (t.flags & (MF_CHECKED | MF_GRAYED | MF_DISABLED)),
                       uintptr_t(t.command), t.text);
        }
    }
    return m;
}

}  // namespace

namespace winapi_internal {

bool IsLiveMenu(HMENU menu) { return menu && LiveMenus().count(menu) != 0; }

void SyncAction(const HMENU__::Item& item) {
    if (!item.action) return;
    item.action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
    const bool checked = (item.flags & MF_CHECKED) != 0;
    if (checked) item.action->setCheckable(true);
    item.action->setChecked(checked);
    if (!checked) item.action->setCheckable(false);
}

}  // namespace winapi_internal

HMENU CreateMenu() { return NewMenu(false); }
HMENU CreatePopupMenu() { return NewMenu(true); }

BOOL DestroyMenu(HMENU menu) {
    if (!winapi_internal::IsLiveMenu(menu)) return FALSE;
    for (auto& it : menu->items)
        if (it.popup) DestroyMenu(it.popup);
    LiveMenus().erase(menu);
    delete menu;
    return TRUE;
}

BOOL AppendMenu(HMENU menu, UINT flags, uintptr_t idOrPopup, LPCSTR text) {
    if (!winapi_internal::IsLiveMenu(menu)) return FALSE;
    menu->items.push_back(MakeItem(flags, idOrPopup, text));
    return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, uintptr_t idOrPopup, LPCSTR text) {
    if (!winapi_internal::IsLiveMenu(menu)) return FALSE;
    size_t at = menu->items.size();
    if (flags & MF_BYPOSITION) {
        if (position != UINT(-1)) at = std::min<size_t>(position, menu->items.size());
    } else {
        for (size_t i = 0; i < menu->items.size(); ++i)
            if (menu->items[i].id == position && !menu->items[i].popup) {
                at = i;
                break;
            }
    }
    menu->items.insert(menu->items.begin() + long(at), MakeItem(flags, idOrPopup, text));
    return TRUE;
}

static BOOL RemoveItem(HMENU menu, UINT position, UINT flags, bool destroy) {
    HMENU holder = nullptr;
    HMENU__::Item* item = FindItem(menu, position, flags, &holder);
    if (!item) return FALSE;
    HMENU popup = item->popup;
    const size_t index = size_t(item - holder->items.data());
    holder->items.erase(holder->items.begin() + long(index));
    if (destroy && popup) DestroyMenu(popup);
    return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    return RemoveItem(menu, position, flags, false);
}
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    return RemoveItem(menu, position, flags, true);
}

int GetMenuItemCount(HMENU menu) {
    return winapi_internal::IsLiveMenu(menu) ? int(menu->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    if (!winapi_internal::IsLiveMenu(menu) || position < 0 ||
        size_t(position) >= menu->items.size())
        return UINT(-1);
    const auto& it = menu->items[size_t(position)];
    if (it.flags & MF_POPUP) return UINT(-1);
    return it.id;
}

HMENU GetSubMenu(HMENU menu, int position) {
    if (!winapi_internal::IsLiveMenu(menu) || position < 0 ||
        size_t(position) >= menu->items.size())
        return nullptr;
    return menu->items[size_t(position)].popup;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    const HMENU__::Item* it = FindItem(menu, item, flags);
    if (!it) return UINT(-1);
    UINT state = it->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP);
    if (it->popup) state |= UINT(GetMenuItemCount(it->popup)) << 8;
    return state;
}

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int maxCount, UINT flags) {
    const HMENU__::Item* it = FindItem(menu, item, flags);
    if (!it) return 0;
    if (!buffer || maxCount <= 0) return int(it->text.size());
    const int n = std::min<int>(int(it->text.size()), maxCount - 1);
    std::memcpy(buffer, it->text.data(), size_t(n));
    buffer[n] = 0;
    return n;
}

BOOL ModifyMenu(HMENU menu, UINT item, UINT flags, uintptr_t idOrPopup, LPCSTR text) {
    HMENU__::Item* it = FindItem(menu, item, flags);
    if (!it) return FALSE;
    QPointer<QAction> action = it->action;
    *it = MakeItem(flags, idOrPopup, text);
    it->action = action;
    if (action) action->setText(QString::fromLatin1(it->text.c_str()));
    winapi_internal::SyncAction(*it);
    return TRUE;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
    HMENU__::Item* it = FindItem(menu, item, flags);
    if (!it) return DWORD(-1);
    const DWORD old = it->flags & MF_CHECKED;
    if (flags & MF_CHECKED)
        it->flags |= MF_CHECKED;
    else
        it->flags &= ~UINT(MF_CHECKED);
    winapi_internal::SyncAction(*it);
    return old;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    HMENU__::Item* it = FindItem(menu, item, flags);
    if (!it) return BOOL(-1);
    const BOOL old = BOOL(it->flags & (MF_GRAYED | MF_DISABLED));
    it->flags &= ~UINT(MF_GRAYED | MF_DISABLED);
    it->flags |= flags & (MF_GRAYED | MF_DISABLED);
    winapi_internal::SyncAction(*it);
    return old;
}

HMENU GetMenu(HWND hwnd) {
    return winapi_internal::IsLive(hwnd) && !(hwnd->style & WS_CHILD) ? hwnd->menu : nullptr;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
    if (!winapi_internal::IsLive(hwnd) || (hwnd->style & WS_CHILD)) return FALSE;
    if (menu && !winapi_internal::IsLiveMenu(menu)) return FALSE;
    winapi_internal::DetachMenuBar(hwnd);
    hwnd->menu = menu;
    if (menu) winapi_internal::AttachMenuBar(hwnd, menu);
    return TRUE;
}

BOOL DrawMenuBar(HWND hwnd) {
    if (!winapi_internal::IsLive(hwnd) || !hwnd->menu) return FALSE;
    winapi_internal::AttachMenuBar(hwnd, hwnd->menu);
    return TRUE;
}

HMENU LoadMenu(HINSTANCE instance, LPCSTR name) {
    const MenuTemplate* t = FindMenuTemplate(instance, name);
    if (!t) return nullptr;
    return FromTemplate(t->Items(), false);
}

HMENU FindMenuPopupOf(HMENU menu, UINT command) {
    HMENU holder = nullptr;
    const HMENU__::Item* it = FindItem(menu, command, MF_BYCOMMAND, &holder);
    return it ? holder : nullptr;
}
