// Menu 100, as stored: the top level keeps the separators that mark the menu groups.
#include <iterator>

#include "platform/winapi/styles.h"
#include "resources/resource_tables.h"

namespace kulmo_resources {
namespace {

constexpr MenuItemTemplate Item(const char* text, int command, uint16_t flags = MF_STRING) {
    return {text, command, flags, nullptr, 0};
}
constexpr MenuItemTemplate Separator() { return {nullptr, 0, MF_SEPARATOR, nullptr, 0}; }
template <size_t N>
constexpr MenuItemTemplate Popup(const char* text, const MenuItemTemplate (&items)[N]) {
    return {text, 0, MF_POPUP, items, static_cast<int>(N)};
}

constexpr MenuItemTemplate kImport[] = {
    Item("Amsat", 43002),
    Item("Two-Line Elements", 43003),
};

constexpr MenuItemTemplate kFile[] = {
    Item("&New\tAlt+N", 24331),
    Item("&Open\tF3", 24332),
    Item("&Save\tF2", 24333),
    Item("Save &As\tShft+F2", 24334),
    Separator(),
    Popup("&Import", kImport),
    Separator(),
    Item("&Exit\tAlt+F4", 24310),
};

constexpr MenuItemTemplate kEdit[] = {
    Item("&Satellite-Data\tCtrl+S", 24324),
    Item("&Geographical Data\tCtrl+G", 24329),
};

constexpr MenuItemTemplate kTracking[] = {
    Item("&Start\tF9", 1108),
    Item("S&top\tShft+F9", 109),
    Item("Vissible Satellites\tAlt+F9", 106),
    Separator(),
    Item("&Choose Satellite\tCtrl+F9", 110),
};

constexpr MenuItemTemplate kTools[] = {
    Item("&Manual Control\tCtrl+M", 101), Item("Move to &Position\tCtrl+P", 104), Separator(),
    Item("Set &Zeropoint\tCtrl+N", 102),  Item("Move Z&eropoint\tCtrl+V", 105),
};

constexpr MenuItemTemplate kSettings[] = {
    Item("Set &Systemtime\tCtrl+T", 2106),
    Separator(),
    Item("&Local Options\tCtrl+L", 111),
};

constexpr MenuItemTemplate kWindow[] = {
    Item("&Azimut\tAlt+A", 3107, MF_CHECKED),
    Item("&Elevation\tAlt+E", 112, MF_CHECKED),
    Item("&Status\tAlt+S", 113, MF_CHECKED),
};

constexpr MenuItemTemplate kHelp[] = {
    Item("&Contents\tCtrl+F1", 2001),
    Item("&Help On Help\tAlt+F1", 2002),
    Separator(),
    Item("A&bout...\tShft+F1", 2009),
};

constexpr MenuItemTemplate kMenuBar[] = {
    Popup("&File", kFile),
    Separator(),
    Popup("&Edit", kEdit),
    Separator(),
    Popup("&Satellite Tracking", kTracking),
    Separator(),
    Popup("&Tools", kTools),
    Separator(),
    Popup("&Settings", kSettings),
    Separator(),
    Popup("&Window", kWindow),
    Separator(),
    Separator(),
    Popup("&Help", kHelp),
};

constexpr MenuTemplate kMenus[] = {
    {100, kMenuBar, static_cast<int>(std::size(kMenuBar))},
};

}  // namespace

std::span<const MenuTemplate> Menus() { return kMenus; }

}  // namespace kulmo_resources
