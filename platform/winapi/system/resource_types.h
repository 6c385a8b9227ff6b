// Plain data types of a module's resources: dialog templates, menus, accelerator
// tables, strings, bitmaps, icons, user-defined resources and the version resource.
// The data is static and read-only; texts are Windows-1252 unless noted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/winapi/styles.h"

// Resource type numbers (the usual RT_* values). User-defined types are 256 and above.
inline constexpr int RT_CURSOR = 1;
inline constexpr int RT_BITMAP = 2;
inline constexpr int RT_ICON = 3;
inline constexpr int RT_MENU = 4;
inline constexpr int RT_DIALOG = 5;
inline constexpr int RT_STRING = 6;
inline constexpr int RT_ACCELERATOR = 9;
inline constexpr int RT_RCDATA = 10;
inline constexpr int RT_GROUP_ICON = 14;
inline constexpr int RT_VERSION = 16;

// Control id of statics that have none (IDC_STATIC).
inline constexpr int kNoControlId = -1;

// One control of a dialog template, in template order (which is also the tab order).
//  windowClass: "BUTTON", "EDIT", "STATIC", "LISTBOX" or "COMBOBOX"; the kind within the
//               class is in the low bits of style (BS_*, ES_*, SS_*, LBS_*, CBS_*, see
//               platform/winapi/styles.h).
//  text:        initial text, "" when empty. A STATIC with SS_ICON names its icon as
//               "#<id>" (for example "#1001"), the usual form of a numbered resource name.
//  id:          control id, kNoControlId for unnumbered statics.
//  style:       WS_CHILD | WS_VISIBLE | class styles | WS_TABSTOP / WS_GROUP / WS_BORDER /
//               WS_VSCROLL as the control has them. WS_GROUP marks the first control of a
//               group (radio buttons of one group run up to the next control with WS_GROUP).
//  x, y, cx, cy: position and size in dialog units; for a COMBOBOX cy is the height of
//               the box with its list dropped down.
struct DialogControlTemplate {
    const char* windowClass;
    const char* text;
    int id;
    uint32_t style;
    int x, y, cx, cy;
};

// A dialog template. x, y, cx, cy in dialog units (of the dialog's font), relative to
// the owner's client area. fontName/pointSize apply when style has DS_SETFONT.
struct DialogTemplate {
    int id;
    uint32_t style;
    int x, y, cx, cy;
    const char* caption;
    const char* fontName;
    int pointSize;
    const DialogControlTemplate* controls;
    int controlCount;

    std::span<const DialogControlTemplate> Controls() const {
        return {controls, static_cast<size_t>(controlCount)};
    }
};

// One entry of a menu, as stored.
//  A separator has flags MF_SEPARATOR, text nullptr and command 0; separators are kept
//  wherever the resource has them, also between top-level popups.
//  A popup has MF_POPUP, command 0 and its own entries in items/itemCount.
//  Any other entry is a command item; MF_CHECKED, MF_GRAYED may be set.
//  text: the menu text with '&' before the mnemonic and '\t' before the key text.
struct MenuItemTemplate {
    const char* text;
    int command;
    uint16_t flags;
    const MenuItemTemplate* items;
    int itemCount;

    bool IsSeparator() const { return (flags & 0x0800u) != 0; }  // MF_SEPARATOR
    bool IsPopup() const { return (flags & 0x0010u) != 0; }      // MF_POPUP
    std::span<const MenuItemTemplate> Items() const {
        return {items, static_cast<size_t>(itemCount)};
    }
};

// Builders of menu entries for the tables of a module's menus.
constexpr MenuItemTemplate MenuItem(const char* text, int command, uint16_t flags = MF_STRING) {
    return {text, command, flags, nullptr, 0};
}
constexpr MenuItemTemplate MenuSeparator() { return {nullptr, 0, MF_SEPARATOR, nullptr, 0}; }
template <size_t N>
constexpr MenuItemTemplate MenuPopup(const char* text, const MenuItemTemplate (&items)[N]) {
    return {text, 0, MF_POPUP, items, static_cast<int>(N)};
}

// A menu resource: its top-level entries (the menu bar), as stored.
struct MenuTemplate {
    int id;
    const MenuItemTemplate* items;
    int itemCount;

    std::span<const MenuItemTemplate> Items() const {
        return {items, static_cast<size_t>(itemCount)};
    }
};

// One accelerator entry. With FVIRTKEY in flags, key is a virtual key (VK_*) matched with
// the Shift (FSHIFT), Ctrl (FCONTROL) and Alt (FALT) state. Without FVIRTKEY, key is the
// character that the keystroke produces (for example 13 for Ctrl+M or Enter, 'n' for
// Alt+n with FALT); FNOINVERT suppresses the flash of the menu bar.
struct AcceleratorEntry {
    uint16_t key;
    uint8_t flags;
    uint16_t command;
};

// An accelerator table, entries in stored order.
struct AcceleratorTable {
    int id;
    const AcceleratorEntry* entries;
    int entryCount;

    std::span<const AcceleratorEntry> Entries() const {
        return {entries, static_cast<size_t>(entryCount)};
    }
};

// One string of the string table.
struct StringResource {
    int id;
    const char* text;
};

// A bitmap: XPM image data (readable with QImage/QPixmap from XPM data).
struct BitmapResource {
    int id;
    const char* const* xpm;
};

// An icon: its 16-colour image and, when it has one, its monochrome image (nullptr
// otherwise); both XPM data of the same size.
struct IconResource {
    int id;
    const char* const* colorXpm;
    const char* const* monochromeXpm;
};

// A resource of a user-defined (or RT_RCDATA) type: its bytes, unchanged.
struct RawResource {
    int type;
    int id;
    const unsigned char* data;
    size_t size;
};

// One string value of the version resource.
struct VersionString {
    const char* key;
    const char* value;
};

// The version resource: the fixed information, one translation and the string values
// stored under that translation ("\StringFileInfo\<language><codepage>\<key>").
struct VersionResource {
    uint16_t fileVersion[4];     // major, minor, release, build
    uint16_t productVersion[4];  // major, minor, release, build
    uint32_t fileFlags;          // VS_FF_* (0: a release build)
    uint32_t fileOS;             // VOS_* (0x00010001: VOS_DOS_WINDOWS16)
    uint32_t fileType;           // VFT_* (1: VFT_APP)
    uint16_t language;           // translation language, e.g. 0x0407
    uint16_t codePage;           // translation code page, e.g. 1252
    const VersionString* strings;
    int stringCount;

    std::span<const VersionString> Strings() const {
        return {strings, static_cast<size_t>(stringCount)};
    }
};

// All resources of one module. Lookups search these spans by id (and type for raw data).
struct ModuleResources {
    std::span<const DialogTemplate> dialogs;
    std::span<const MenuTemplate> menus;
    std::span<const AcceleratorTable> acceleratorTables;
    std::span<const StringResource> strings;
    std::span<const BitmapResource> bitmaps;
    std::span<const IconResource> icons;
    std::span<const RawResource> raw;
    const VersionResource* version;  // nullptr when the module has none
};
