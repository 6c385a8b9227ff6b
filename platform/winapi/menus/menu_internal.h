// Inside of menus. Private to the window system's own sources.
#pragma once

#include <QAction>
#include <QPointer>
#include <string>
#include <vector>

#include "platform/winapi/types.h"

struct HMENU__ {
    struct Item {
        UINT flags = 0;  // MF_ bits as stored
        UINT id = 0;
        std::string text;
        HMENU popup = nullptr;
        QPointer<QAction> action;  // while a menu bar shows it
    };
    bool isPopup = false;
    std::vector<Item> items;
};

namespace winapi_internal {
bool IsLiveMenu(HMENU menu);
// Brings a shown action up to date with its item.
void SyncAction(const HMENU__::Item& item);
// Gives a top-level window a menu bar showing menu, or shows menu on the bar it has.
void AttachMenuBar(HWND hwnd, HMENU menu);
}  // namespace winapi_internal
