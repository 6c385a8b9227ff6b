// Style and flag constants of windows, dialogs, controls, menus and accelerators,
// under their usual Windows names and values.
#pragma once

#include <cstdint>

// Window styles.
inline constexpr uint32_t WS_OVERLAPPED = 0x00000000u;
// Window styles take the high 16 bits of a style word and leave the low 16 to the dialog and
// control families below, which reuse the same small values. A low bit therefore means something
// only once the kind of window is known: 0x0002 is BS_CHECKBOX on a button, ES_RIGHT on an edit
// and LBS_SORT on a list box.
inline constexpr uint32_t WS_POPUP = 0x80000000u;
inline constexpr uint32_t WS_CHILD = 0x40000000u;
inline constexpr uint32_t WS_MINIMIZE = 0x20000000u;
inline constexpr uint32_t WS_VISIBLE = 0x10000000u;
inline constexpr uint32_t WS_DISABLED = 0x08000000u;
inline constexpr uint32_t WS_CLIPSIBLINGS = 0x04000000u;
inline constexpr uint32_t WS_CLIPCHILDREN = 0x02000000u;
inline constexpr uint32_t WS_MAXIMIZE = 0x01000000u;
inline constexpr uint32_t WS_BORDER = 0x00800000u;
inline constexpr uint32_t WS_DLGFRAME = 0x00400000u;
// Test it by comparing the masked style with WS_CAPTION itself: a window with WS_BORDER alone
// gives 0x00800000 under this mask, nonzero yet no caption.
inline constexpr uint32_t WS_CAPTION = 0x00C00000u;  // WS_BORDER | WS_DLGFRAME
inline constexpr uint32_t WS_VSCROLL = 0x00200000u;
inline constexpr uint32_t WS_HSCROLL = 0x00100000u;
inline constexpr uint32_t WS_SYSMENU = 0x00080000u;
inline constexpr uint32_t WS_THICKFRAME = 0x00040000u;
// Same bit as WS_MINIMIZEBOX. On a control it starts a group, on a framed window it asks for the
// minimize box, so look at the kind of window before reading it.
inline constexpr uint32_t WS_GROUP = 0x00020000u;
// Same bit as WS_MAXIMIZEBOX, with the same split between controls and framed windows.
inline constexpr uint32_t WS_TABSTOP = 0x00010000u;
inline constexpr uint32_t WS_MINIMIZEBOX = 0x00020000u;
inline constexpr uint32_t WS_MAXIMIZEBOX = 0x00010000u;
// Comes to 0x00CF0000. WS_OVERLAPPED adds no bit, so an overlapped window is recognised by
// WS_POPUP and WS_CHILD both being clear.
inline constexpr uint32_t WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// Comes to 0x80880000. WS_DLGFRAME is not in it, so a popup that needs a title bar must add
// WS_CAPTION.
inline constexpr uint32_t WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;

// Extended window styles.
inline constexpr uint32_t WS_EX_DLGMODALFRAME = 0x00000001u;
// Extended styles belong in a word of their own. Mixed into the ordinary style, this value would
// read as ES_MULTILINE on an edit.
inline constexpr uint32_t WS_EX_NOPARENTNOTIFY = 0x00000004u;
inline constexpr uint32_t WS_EX_TOPMOST = 0x00000008u;
inline constexpr uint32_t WS_EX_ACCEPTFILES = 0x00000010u;
inline constexpr uint32_t WS_EX_TRANSPARENT = 0x00000020u;

// Dialog styles.
inline constexpr uint32_t DS_ABSALIGN = 0x0001u;
inline constexpr uint32_t DS_SYSMODAL = 0x0002u;
inline constexpr uint32_t DS_LOCALEDIT = 0x0020u;
// Says that the dialog template names a font; a binary template holds the point size and face name
// only when this bit is set.
inline constexpr uint32_t DS_SETFONT = 0x0040u;
inline constexpr uint32_t DS_MODALFRAME = 0x0080u;
inline constexpr uint32_t DS_NOIDLEMSG = 0x0100u;

// Button styles. The low four bits hold the kind of button.
inline constexpr uint32_t BS_PUSHBUTTON = 0x0000u;
// Button kinds are numbers, not flags. Compare style & BS_TYPEMASK with the kind: a bit test for
// BS_CHECKBOX (2) would also accept BS_AUTOCHECKBOX (3) and BS_AUTO3STATE (6).
inline constexpr uint32_t BS_DEFPUSHBUTTON = 0x0001u;
inline constexpr uint32_t BS_CHECKBOX = 0x0002u;
// The AUTO kinds change their own check state on a click; the plain kinds leave that to the
// parent.
inline constexpr uint32_t BS_AUTOCHECKBOX = 0x0003u;
inline constexpr uint32_t BS_RADIOBUTTON = 0x0004u;
inline constexpr uint32_t BS_3STATE = 0x0005u;
inline constexpr uint32_t BS_AUTO3STATE = 0x0006u;
inline constexpr uint32_t BS_GROUPBOX = 0x0007u;
inline constexpr uint32_t BS_USERBUTTON = 0x0008u;
inline constexpr uint32_t BS_AUTORADIOBUTTON = 0x0009u;
inline constexpr uint32_t BS_OWNERDRAW = 0x000Bu;
// Clear these bits before setting another kind: or-ing BS_PUSHBUTTON (0) into a BS_DEFPUSHBUTTON
// style changes nothing.
inline constexpr uint32_t BS_TYPEMASK = 0x000Fu;
inline constexpr uint32_t BS_LEFTTEXT = 0x0020u;

// Edit styles.
inline constexpr uint32_t ES_LEFT = 0x0000u;
// Left alignment is zero, so it is found by ES_CENTER and ES_RIGHT both being clear.
inline constexpr uint32_t ES_CENTER = 0x0001u;
inline constexpr uint32_t ES_RIGHT = 0x0002u;
inline constexpr uint32_t ES_MULTILINE = 0x0004u;
inline constexpr uint32_t ES_UPPERCASE = 0x0008u;
inline constexpr uint32_t ES_LOWERCASE = 0x0010u;
inline constexpr uint32_t ES_PASSWORD = 0x0020u;
inline constexpr uint32_t ES_AUTOVSCROLL = 0x0040u;
inline constexpr uint32_t ES_AUTOHSCROLL = 0x0080u;
inline constexpr uint32_t ES_NOHIDESEL = 0x0100u;
inline constexpr uint32_t ES_OEMCONVERT = 0x0400u;
inline constexpr uint32_t ES_READONLY = 0x0800u;
// Has an effect only with ES_MULTILINE: Enter then starts a new line instead of pressing the
// dialog's default button.
inline constexpr uint32_t ES_WANTRETURN = 0x1000u;

// Static styles. The low bits (up to SS_TYPEMASK) hold the kind of static.
inline constexpr uint32_t SS_LEFT = 0x0000u;
inline constexpr uint32_t SS_CENTER = 0x0001u;
inline constexpr uint32_t SS_RIGHT = 0x0002u;
// Equals SS_CENTER | SS_RIGHT, so a bit test for either alignment would match an icon; compare
// under SS_TYPEMASK.
inline constexpr uint32_t SS_ICON = 0x0003u;
inline constexpr uint32_t SS_BLACKRECT = 0x0004u;
inline constexpr uint32_t SS_GRAYRECT = 0x0005u;
inline constexpr uint32_t SS_WHITERECT = 0x0006u;
inline constexpr uint32_t SS_BLACKFRAME = 0x0007u;
inline constexpr uint32_t SS_GRAYFRAME = 0x0008u;
inline constexpr uint32_t SS_WHITEFRAME = 0x0009u;
inline constexpr uint32_t SS_SIMPLE = 0x000Bu;
inline constexpr uint32_t SS_LEFTNOWORDWRAP = 0x000Cu;
inline constexpr uint32_t SS_TYPEMASK = 0x001Fu;
// Lies outside SS_TYPEMASK and combines with a text kind. It shows "&" as it is instead of
// underlining the next character.
inline constexpr uint32_t SS_NOPREFIX = 0x0080u;

// List box styles.
inline constexpr uint32_t LBS_NOTIFY = 0x0001u;
inline constexpr uint32_t LBS_SORT = 0x0002u;
inline constexpr uint32_t LBS_NOREDRAW = 0x0004u;
inline constexpr uint32_t LBS_MULTIPLESEL = 0x0008u;
inline constexpr uint32_t LBS_OWNERDRAWFIXED = 0x0010u;
inline constexpr uint32_t LBS_OWNERDRAWVARIABLE = 0x0020u;
// Matters for owner-drawn lists, which otherwise keep only a value for each item and no text.
inline constexpr uint32_t LBS_HASSTRINGS = 0x0040u;
inline constexpr uint32_t LBS_USETABSTOPS = 0x0080u;
inline constexpr uint32_t LBS_NOINTEGRALHEIGHT = 0x0100u;
inline constexpr uint32_t LBS_MULTICOLUMN = 0x0200u;
inline constexpr uint32_t LBS_WANTKEYBOARDINPUT = 0x0400u;
inline constexpr uint32_t LBS_EXTENDEDSEL = 0x0800u;
inline constexpr uint32_t LBS_DISABLENOSCROLL = 0x1000u;
// Mixes list box bits with window bits and comes to 0x00A00003, so it needs the full 32-bit style
// word.
inline constexpr uint32_t LBS_STANDARD = LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER;

// Combo box styles. The low two bits hold the kind of combo box.
inline constexpr uint32_t CBS_SIMPLE = 0x0001u;
inline constexpr uint32_t CBS_DROPDOWN = 0x0002u;
// Equals CBS_SIMPLE | CBS_DROPDOWN; only a comparison under CBS_TYPEMASK tells the three kinds
// apart.
inline constexpr uint32_t CBS_DROPDOWNLIST = 0x0003u;
inline constexpr uint32_t CBS_TYPEMASK = 0x0003u;
inline constexpr uint32_t CBS_OWNERDRAWFIXED = 0x0010u;
inline constexpr uint32_t CBS_OWNERDRAWVARIABLE = 0x0020u;
inline constexpr uint32_t CBS_AUTOHSCROLL = 0x0040u;
inline constexpr uint32_t CBS_OEMCONVERT = 0x0080u;
inline constexpr uint32_t CBS_SORT = 0x0100u;
inline constexpr uint32_t CBS_HASSTRINGS = 0x0200u;
inline constexpr uint32_t CBS_NOINTEGRALHEIGHT = 0x0400u;
inline constexpr uint32_t CBS_DISABLENOSCROLL = 0x0800u;

// Menu item flags.
inline constexpr uint16_t MF_INSERT = 0x0000u;
// The zero flags cannot be tested for. Each is the default when its opposite is clear, here
// MF_BYPOSITION.
inline constexpr uint16_t MF_BYCOMMAND = 0x0000u;
inline constexpr uint16_t MF_ENABLED = 0x0000u;
inline constexpr uint16_t MF_UNCHECKED = 0x0000u;
inline constexpr uint16_t MF_STRING = 0x0000u;
inline constexpr uint16_t MF_UNHILITE = 0x0000u;
inline constexpr uint16_t MF_GRAYED = 0x0001u;
inline constexpr uint16_t MF_DISABLED = 0x0002u;
inline constexpr uint16_t MF_BITMAP = 0x0004u;
inline constexpr uint16_t MF_CHECKED = 0x0008u;
// With this flag the item's id argument carries the handle of the submenu.
inline constexpr uint16_t MF_POPUP = 0x0010u;
inline constexpr uint16_t MF_MENUBARBREAK = 0x0020u;
inline constexpr uint16_t MF_MENUBREAK = 0x0040u;
// This value has three meanings: an operation in the old menu-change call, the highlight state of
// an item, and the last-item mark in a menu template. The context decides which applies.
inline constexpr uint16_t MF_CHANGE = 0x0080u;
inline constexpr uint16_t MF_HILITE = 0x0080u;
inline constexpr uint16_t MF_END = 0x0080u;
inline constexpr uint16_t MF_APPEND = 0x0100u;
// Shares its value with MF_APPEND, as MF_USECHECKBITMAPS does with MF_DELETE: one of each pair
// describes an item, the other an operation.
inline constexpr uint16_t MF_OWNERDRAW = 0x0100u;
inline constexpr uint16_t MF_DELETE = 0x0200u;
inline constexpr uint16_t MF_USECHECKBITMAPS = 0x0200u;
inline constexpr uint16_t MF_BYPOSITION = 0x0400u;
inline constexpr uint16_t MF_SEPARATOR = 0x0800u;
inline constexpr uint16_t MF_REMOVE = 0x1000u;
inline constexpr uint16_t MF_SYSMENU = 0x2000u;
inline constexpr uint16_t MF_HELP = 0x4000u;
inline constexpr uint16_t MF_MOUSESELECT = 0x8000u;

// Accelerator flags. Without FVIRTKEY the key of an entry is a character code.
inline constexpr uint8_t FVIRTKEY = 0x01u;
inline constexpr uint8_t FNOINVERT = 0x02u;
inline constexpr uint8_t FSHIFT = 0x04u;
inline constexpr uint8_t FCONTROL = 0x08u;
inline constexpr uint8_t FALT = 0x10u;

// Virtual keys.
inline constexpr uint16_t VK_BACK = 0x08u;
inline constexpr uint16_t VK_TAB = 0x09u;
inline constexpr uint16_t VK_RETURN = 0x0Du;
inline constexpr uint16_t VK_SHIFT = 0x10u;
inline constexpr uint16_t VK_CONTROL = 0x11u;
inline constexpr uint16_t VK_MENU = 0x12u;
inline constexpr uint16_t VK_ESCAPE = 0x1Bu;
inline constexpr uint16_t VK_SPACE = 0x20u;
inline constexpr uint16_t VK_PRIOR = 0x21u;
inline constexpr uint16_t VK_NEXT = 0x22u;
inline constexpr uint16_t VK_END = 0x23u;
inline constexpr uint16_t VK_HOME = 0x24u;
inline constexpr uint16_t VK_LEFT = 0x25u;
inline constexpr uint16_t VK_UP = 0x26u;
inline constexpr uint16_t VK_RIGHT = 0x27u;
inline constexpr uint16_t VK_DOWN = 0x28u;
inline constexpr uint16_t VK_INSERT = 0x2Du;
inline constexpr uint16_t VK_DELETE = 0x2Eu;
// Function keys run without gaps, so Fn is VK_F1 + n - 1: F5 is 0x70 + 4 = 0x74.
inline constexpr uint16_t VK_F1 = 0x70u;
inline constexpr uint16_t VK_F2 = 0x71u;
inline constexpr uint16_t VK_F3 = 0x72u;
inline constexpr uint16_t VK_F4 = 0x73u;
inline constexpr uint16_t VK_F5 = 0x74u;
inline constexpr uint16_t VK_F6 = 0x75u;
inline constexpr uint16_t VK_F7 = 0x76u;
inline constexpr uint16_t VK_F8 = 0x77u;
inline constexpr uint16_t VK_F9 = 0x78u;
inline constexpr uint16_t VK_F10 = 0x79u;
inline constexpr uint16_t VK_F11 = 0x7Au;
inline constexpr uint16_t VK_F12 = 0x7Bu;
