// Qt input in the window system's terms: keys as virtual-key codes and characters, mouse buttons
// as mouse messages, buttons and modifiers as MK_ bits. Private to the window system's own
// sources.
#pragma once

#include <QKeyEvent>

#include "platform/winapi/types.h"

namespace winapi_internal {

// The virtual-key code of a Qt key, 0 for a key that has none.
UINT VirtualKeyOf(int key);

// The character a keystroke produces, as the platform's keyboard translation makes it: Ctrl with
// a letter gives the control character, Enter 13; Alt leaves the character as typed. 0: none.
int CharacterOf(const QKeyEvent* e);

// WM_KEYDOWN, WM_KEYUP, or with Alt held their WM_SYS forms.
UINT KeyMessageOf(bool down, bool alt);

enum class ButtonAction { Press, DoubleClick, Release };
// The mouse message of a button action, 0 for a button without one. A double click counts as a
// press unless the window's class takes double clicks.
UINT MouseMessageOf(Qt::MouseButton button, ButtonAction action, bool takesDoubleClicks);

// The MK_ bits of the buttons and modifiers held.
UINT MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);

}  // namespace winapi_internal
