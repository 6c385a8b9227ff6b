// Menu 100, as stored: the top level keeps the separators that mark the menu groups.
#include <iterator>

#include "platform/classlib/application.h"
#include "platform/winapi/styles.h"
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace kulmo_resources {
namespace {

// clang-format off
constexpr MenuItemTemplate kImport[] = {
    MenuItem("Amsat", CM_IMPORT_AMSAT),
    MenuItem("Two-Line Elements", CM_IMPORT_TWO_LINE),
};

// The text after the tab is only a label; the key itself works through kMainAccelerators, so a
// shortcut has to be changed in both places. Alt+F4 is the platform's own close key and has no row
// there.
constexpr MenuItemTemplate kFile[] = {
    MenuItem("&New\tAlt+N", CM_FILE_NEW),
    MenuItem("&Open\tF3", CM_FILE_OPEN),
    MenuItem("&Save\tF2", CM_FILE_SAVE),
    MenuItem("Save &As\tShft+F2", CM_FILE_SAVE_AS),
    MenuSeparator(),
    MenuPopup("&Import", kImport),
    MenuSeparator(),
    MenuItem("&Exit\tAlt+F4", CM_EXIT),
};

constexpr MenuItemTemplate kEdit[] = {
    MenuItem("&Satellite-Data\tCtrl+S", CM_SATELLITE_DATA),
    MenuItem("&Geographical Data\tCtrl+G", CM_GEOGRAPHICAL_DATA),
};

// The ampersand marks the letter that picks an item while the menu is open. Stop uses T because
// Start already has S.
constexpr MenuItemTemplate kTracking[] = {
    MenuItem("&Start\tF9", CM_TRACKING_START),
    MenuItem("S&top\tShft+F9", CM_TRACKING_STOP),
    MenuItem("Vissible Satellites\tAlt+F9", CM_VISIBLE_SATELLITES),
    MenuSeparator(),
    MenuItem("&Choose Satellite\tCtrl+F9", CM_CHOOSE_SATELLITE),
};

// Here too the second Zeropoint item moves its mark, to E, since Z is taken.
constexpr MenuItemTemplate kTools[] = {
    MenuItem("&Manual Control\tCtrl+M", CM_MANUAL_CONTROL),
    MenuItem("Move to &Position\tCtrl+P", CM_MOVE_TO_POSITION),
    MenuSeparator(),
    MenuItem("Set &Zeropoint\tCtrl+N", CM_SET_ZEROPOINT),
    MenuItem("Move Z&eropoint\tCtrl+V", CM_MOVE_ZEROPOINT),
};

constexpr MenuItemTemplate kSettings[] = {
    MenuItem("Set &Systemtime\tCtrl+T", CM_SET_SYSTEMTIME),
    MenuSeparator(),
    MenuItem("&Local Options\tCtrl+L", CM_LOCAL_OPTIONS),
};

// The three ticks are just the starting state; keeping them in step with the windows is up to code
// at run time.
constexpr MenuItemTemplate kWindow[] = {
    MenuItem("&Azimut\tAlt+A", CM_WINDOW_AZIMUT, MF_CHECKED),
    MenuItem("&Elevation\tAlt+E", CM_WINDOW_ELEVATION, MF_CHECKED),
    MenuItem("&Status\tAlt+S", CM_WINDOW_STATUS, MF_CHECKED),
};

constexpr MenuItemTemplate kHelp[] = {
    MenuItem("&Contents\tCtrl+F1", CM_HELP_CONTENTS),
    MenuItem("&Help On Help\tAlt+F1", CM_HELP_ON_HELP),
    MenuSeparator(),
    MenuItem("A&bout...\tShft+F1", CM_ABOUT),
};

// Separators count as entries, so positions run File 0, Edit 2, Satellite Tracking 4, up to Help
// at 13. Code that finds a popup by position depends on this, and dropping a separator would shift
// those after it.
constexpr MenuItemTemplate kMenuBar[] = {
    MenuPopup("&File", kFile),
    MenuSeparator(),
    MenuPopup("&Edit", kEdit),
    MenuSeparator(),
    MenuPopup("&Satellite Tracking", kTracking),
    MenuSeparator(),
    MenuPopup("&Tools", kTools),
    MenuSeparator(),
    MenuPopup("&Settings", kSettings),
    MenuSeparator(),
    MenuPopup("&Window", kWindow),
    MenuSeparator(),
    MenuSeparator(),
    MenuPopup("&Help", kHelp),
};

// The count covers the 14 entries of the bar itself, separators included, not the items inside the
// popups.
constexpr MenuTemplate kMenus[] = {
    {IDM_MAIN, kMenuBar, static_cast<int>(std::size(kMenuBar))},
};
// clang-format on

}  // namespace

std::span<const MenuTemplate> Menus() { return kMenus; }

}  // namespace kulmo_resources
