// Menu 100, as stored: the top level keeps the separators that mark the menu groups.
#include <iterator>

#include "platform/classlib/application.h"
#include "platform/winapi/styles.h"
#include "resources/resource_ids.h"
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

// clang-format off
constexpr MenuItemTemplate kImport[] = {
    Item("Amsat", CM_IMPORT_AMSAT),
    Item("Two-Line Elements", CM_IMPORT_TWO_LINE),
};

constexpr MenuItemTemplate kFile[] = {
    Item("&New\tAlt+N", CM_FILE_NEW),
    Item("&Open\tF3", CM_FILE_OPEN),
    Item("&Save\tF2", CM_FILE_SAVE),
    Item("Save &As\tShft+F2", CM_FILE_SAVE_AS),
    Separator(),
    Popup("&Import", kImport),
    Separator(),
    Item("&Exit\tAlt+F4", CM_EXIT),
};

constexpr MenuItemTemplate kEdit[] = {
    Item("&Satellite-Data\tCtrl+S", CM_SATELLITE_DATA),
    Item("&Geographical Data\tCtrl+G", CM_GEOGRAPHICAL_DATA),
};

constexpr MenuItemTemplate kTracking[] = {
    Item("&Start\tF9", CM_TRACKING_START),
    Item("S&top\tShft+F9", CM_TRACKING_STOP),
    Item("Vissible Satellites\tAlt+F9", CM_VISIBLE_SATELLITES),
    Separator(),
    Item("&Choose Satellite\tCtrl+F9", CM_CHOOSE_SATELLITE),
};

constexpr MenuItemTemplate kTools[] = {
    Item("&Manual Control\tCtrl+M", CM_MANUAL_CONTROL),
    Item("Move to &Position\tCtrl+P", CM_MOVE_TO_POSITION),
    Separator(),
    Item("Set &Zeropoint\tCtrl+N", CM_SET_ZEROPOINT),
    Item("Move Z&eropoint\tCtrl+V", CM_MOVE_ZEROPOINT),
};

constexpr MenuItemTemplate kSettings[] = {
    Item("Set &Systemtime\tCtrl+T", CM_SET_SYSTEMTIME),
    Separator(),
    Item("&Local Options\tCtrl+L", CM_LOCAL_OPTIONS),
};

constexpr MenuItemTemplate kWindow[] = {
    Item("&Azimut\tAlt+A", CM_WINDOW_AZIMUT, MF_CHECKED),
    Item("&Elevation\tAlt+E", CM_WINDOW_ELEVATION, MF_CHECKED),
    Item("&Status\tAlt+S", CM_WINDOW_STATUS, MF_CHECKED),
};

constexpr MenuItemTemplate kHelp[] = {
    Item("&Contents\tCtrl+F1", CM_HELP_CONTENTS),
    Item("&Help On Help\tAlt+F1", CM_HELP_ON_HELP),
    Separator(),
    Item("A&bout...\tShft+F1", CM_ABOUT),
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
    {IDM_MAIN, kMenuBar, static_cast<int>(std::size(kMenuBar))},
};
// clang-format on

}  // namespace

std::span<const MenuTemplate> Menus() { return kMenus; }

}  // namespace kulmo_resources
