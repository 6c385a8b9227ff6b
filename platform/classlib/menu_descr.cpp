// Menu descriptors and menu copies.
#include "platform/classlib/menu_descr.h"

#include "platform/winapi/menus/menu.h"
#include "platform/winapi/system/resources.h"

// Copies menus item by item, descending into popups so that the copy shares no handle with its
// source, and builds descriptors on top of that. A descriptor owns one menu together with the
// popup counts of its groups; copying or assigning it duplicates both, so each descriptor can
// destroy its own menu. A handle that is not a menu gives null.
HMENU CopyMenuHandle(HMENU menu) {
    const int n = GetMenuItemCount(menu);
    if (n < 0) return nullptr;
    HMENU copy = CreateMenu();
    for (int i = 0; i < n; ++i) {
        const UINT state = GetMenuState(menu, UINT(i), MF_BYPOSITION);
        char text[256] = {};
        GetMenuString(menu, UINT(i), text, sizeof text, MF_BYPOSITION);
        // Only these flags are carried over; a popup's item count in the state must not reach
        // AppendMenu as flags.
        const UINT keep = state & (MF_CHECKED | MF_GRAYED | MF_DISABLED);
        // A popup's state carries its item count in the high byte, which can look like
        // MF_SEPARATOR: test for the popup first.
        if (HMENU sub = GetSubMenu(menu, i)) {
            AppendMenu(copy, MF_POPUP | keep, reinterpret_cast<uintptr_t>(CopyMenuHandle(sub)),
                       text);
        } else if (state & MF_SEPARATOR) {
            AppendMenu(copy, MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenu(copy, MF_STRING | keep, GetMenuItemID(menu, i), text);
        }
    }
    return copy;
}

TMenuDescr::TMenuDescr(TResId id, TModule* module) : id_(id) {
    TModule* m = module ? module : GetProgramModule();
    HMENU raw = LoadMenu(m->GetInstance(), id);
    menu_ = raw ? raw : CreateMenu();
    // Top-level separators end a group; they are not part of the menu.
    int group = 0;
    for (int i = 0; i < GetMenuItemCount(menu_);) {
        // After a removal the next item slides into position i, so i advances only past items that
        // stay. Popup, popup, separator, popup gives counts of 2 and 1.
        if (GetSubMenu(menu_, i) == nullptr &&
            (GetMenuState(menu_, UINT(i), MF_BYPOSITION) & MF_SEPARATOR)) {
            RemoveMenu(menu_, UINT(i), MF_BYPOSITION);
            // Separators beyond the last group are still removed, and the items after them count
            // in that last group.
            if (group < NumGroups - 1) ++group;
        } else {
            ++groups_[group];
            ++i;
        }
    }
}

TMenuDescr::TMenuDescr(const TMenuDescr& other)
    : menu_(other.menu_ ? CopyMenuHandle(other.menu_) : nullptr), id_(other.id_) {
    for (int g = 0; g < NumGroups; ++g) groups_[g] = other.groups_[g];
}

TMenuDescr& TMenuDescr::operator=(const TMenuDescr& other) {
    // Self-assignment would otherwise destroy the menu before copying it.
    if (this == &other) return *this;
    if (menu_) DestroyMenu(menu_);
    menu_ = other.menu_ ? CopyMenuHandle(other.menu_) : nullptr;
    id_ = other.id_;
    for (int g = 0; g < NumGroups; ++g) groups_[g] = other.groups_[g];
    return *this;
}

TMenuDescr::~TMenuDescr() {
    if (menu_) DestroyMenu(menu_);
}

HMENU TMenuDescr::CopyMenu() const { return menu_ ? CopyMenuHandle(menu_) : nullptr; }
