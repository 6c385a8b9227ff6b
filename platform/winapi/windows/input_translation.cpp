// Qt keys, buttons and modifiers as virtual keys, characters, mouse messages and MK_ bits.
#include "platform/winapi/windows/input_translation.h"

#include "platform/winapi/messages.h"
#include "platform/winapi/styles.h"

namespace winapi_internal {

UINT VirtualKeyOf(int key) {
    // Letter and digit keys have their ASCII capitals and digits as virtual-key codes, whatever
    // the Shift state: Qt::Key_C gives 'C'.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return UINT('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return UINT('0' + (key - Qt::Key_0));
    // Relies on both ranges being consecutive: F3 is VK_F1 + 2. F13 and above reach the switch and
    // give 0.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + UINT(key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_Tab:
            return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Shift:
            return VK_SHIFT;
        case Qt::Key_Control:
            return VK_CONTROL;
        case Qt::Key_Alt:
            return VK_MENU;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Delete:
            return VK_DELETE;
        default:
            return 0;
    }
}

// Letters are built from the key, not from the event's text, so the result does not depend on what
// text Qt supplies with Ctrl held.
int CharacterOf(const QKeyEvent* e) {
    const auto mods = e->modifiers();
    const int key = e->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const int n = key - Qt::Key_A;
        // Ctrl+A is 1 and Ctrl+Z is 26; Ctrl+C has n = 2 and gives 3. Ctrl is tested before Shift,
        // so Ctrl+Shift+C gives 3 too.
        if (mods & Qt::ControlModifier) return n + 1;
        const QString t = e->text();
        // Shift, or a capital that the keyboard produced (Caps Lock).
        const bool upper = (mods & Qt::ShiftModifier) || (!t.isEmpty() && t[0].isUpper());
        return upper ? 'A' + n : 'a' + n;
    }
    // These keys have fixed control codes and stand before the Ctrl test below, so Ctrl+Enter
    // still gives 13.
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Escape:
            return 27;
        default:
            break;
    }
    // Ctrl with a key that is neither a letter nor one of those above produces no character.
    if (mods & Qt::ControlModifier) return 0;
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    // Just the first UTF-16 unit is looked at. Up to 255 Unicode and Latin-1 agree, so é passes as
    // 233, while the euro sign, 8364, gives 0.
    const ushort u = t[0].unicode();
    if (u < 32 || u > 255) return 0;
    return u;
}

UINT KeyMessageOf(bool down, bool alt) {
    if (alt) return down ? WM_SYSKEYDOWN : WM_SYSKEYUP;
    return down ? WM_KEYDOWN : WM_KEYUP;
}

// Looks the button up in a table with one row per supported button; the action then picks the
// column.
UINT MouseMessageOf(Qt::MouseButton button, ButtonAction action, bool takesDoubleClicks) {
    struct ButtonMessages {
        Qt::MouseButton button;
        UINT press, doubleClick, release;
    };
    // clang-format off
    static constexpr ButtonMessages kButtons[] = {
        {Qt::LeftButton,   WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP},
        {Qt::RightButton,  WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_RBUTTONUP},
        {Qt::MiddleButton, WM_MBUTTONDOWN, WM_MBUTTONDBLCLK, WM_MBUTTONUP},
    };
    // clang-format on
    for (const ButtonMessages& b : kButtons) {
        if (b.button != button) continue;
        switch (action) {
            case ButtonAction::Press:
                return b.press;
            case ButtonAction::DoubleClick:
                // Without double clicks the window sees two plain presses, so fast clicking loses
                // none of them.
                return takesDoubleClicks ? b.doubleClick : b.press;
            case ButtonAction::Release:
                return b.release;
        }
    }
    // Buttons without a row, such as the back and forward buttons, end here; 0 has to be taken as
    // "no message".
    return 0;
}

// Alt has no bit here, so holding it does not change the result.
UINT MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    UINT k = 0;
    if (buttons & Qt::LeftButton) k |= MK_LBUTTON;
    if (buttons & Qt::RightButton) k |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) k |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier) k |= MK_SHIFT;
    if (mods & Qt::ControlModifier) k |= MK_CONTROL;
    return k;
}

}  // namespace winapi_internal
