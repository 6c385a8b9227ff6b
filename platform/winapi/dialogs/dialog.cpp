/*
 * Turns the dialog calls of the Windows API into work on a DialogWindow and its controls. The
 * modal calls go from template name to template, build the window, run its loop and destroy it
 * again whether the loop returns or throws; the modeless one sets the window up and hands back its
 * handle. The item calls find the dialog by handle and the control by id, then speak to it in
 * messages. In DefDlgProc the ways of closing join: a system close becomes WM_CLOSE, which becomes
 * the command IDCANCEL.
 */
#include "platform/winapi/dialogs/dialog.h"

#include <QPointer>
#include <cstdio>

#include "platform/winapi/dialog_text.h"
#include "platform/winapi/dialogs/dialog_window.h"
#include "platform/winapi/system/resources.h"
#include "platform/winapi/windows/qt_bridge.h"
#include "platform/winapi/windows/window_internal.h"

namespace {

DialogControl* ControlOf(HWND dialog, int id) {
    DialogWindow* window = DialogWindow::Of(dialog);
    return window != nullptr ? window->Control(id) : nullptr;
}

// The QPointer turns null when the window object is deleted elsewhere, even inside DestroyWindow,
// so the pointer is read again for the delete, where null does nothing.
void Destroy(QPointer<DialogWindow>& window) {
    if (window.isNull()) return;
    DestroyWindow(window->Handle());
    delete window.data();
}

}  // namespace

int DialogBoxIndirectParam(HINSTANCE instance, const DialogTemplate* dialog, HWND owner,
                           DLGPROC proc, LPARAM param) {
    if (dialog == nullptr) return -1;
    QPointer<DialogWindow> window = new DialogWindow(*dialog, instance, owner, proc, param);
    // The result is held here because the window that produced it is gone before the return.
    int result = 0;
    try {
        result = window->RunModal();
    } catch (...) {
        // A set-up that throws: the window goes, the exception travels on to the caller.
        Destroy(window);
        throw;
    }
    Destroy(window);
    return result;
}

int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                   LPARAM param) {
    return DialogBoxIndirectParam(instance, FindDialogTemplate(instance, templateName), owner, proc,
                                  param);
}

int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
    return DialogBoxParam(instance, templateName, owner, proc, 0);
}

HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogTemplate* dialog, HWND owner,
                               DLGPROC proc, LPARAM param) {
    if (dialog == nullptr) return nullptr;
    auto* window = new DialogWindow(*dialog, instance, owner, proc, param);
    // Closing the widget must not delete it: the caller holds the handle and ends the dialog with
    // DestroyWindow.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->Initialize();
    return window->Handle();
}

BOOL EndDialog(HWND dialog, int result) {
    DialogWindow* window = DialogWindow::Of(dialog);
    // A control's handle also leads to its dialog, so the handles are compared: only the dialog's
    // own handle may end it.
    if (window == nullptr || window->Handle() != dialog) return FALSE;
    window->End(result);
    return TRUE;
}

BOOL IsDialogWindow(HWND hwnd) {
    DialogWindow* window = DialogWindow::Of(hwnd);
    return window != nullptr && window->Handle() == hwnd;
}

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    DialogControl* control = ControlOf(dialog, id);
    if (control == nullptr) return FALSE;
    control->Message(WM_SETTEXT, 0, LPARAM(text != nullptr ? text : ""));
    return TRUE;
}

UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int maxCount) {
    DialogControl* control = ControlOf(dialog, id);
    if (control == nullptr) {
        // Even without a control the caller gets a terminated string, provided the buffer has room
        // for one character.
        if (buffer != nullptr && maxCount > 0) buffer[0] = 0;
        return 0;
    }
    return UINT(control->Message(WM_GETTEXT, WPARAM(maxCount), LPARAM(buffer)));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    // The longest texts fit: "-2147483648" takes 12 bytes with its terminator. The value
    // 0xFFFFFFFF gives "-1" when signed and "4294967295" when not.
    char text[16];
    if (isSigned)
        std::snprintf(text, sizeof text, "%d", int(value));
    else
        std::snprintf(text, sizeof text, "%u", value);
    return SetDlgItemText(dialog, id, text);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    DialogControl* control = ControlOf(dialog, id);
    if (control == nullptr) return FALSE;
    control->Message(BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    DialogControl* control = ControlOf(dialog, id);
    return control != nullptr ? UINT(control->Message(BM_GETCHECK, 0, 0)) : 0;
}

// Both ends count: with 101, 103 and 102 the buttons 101 and 103 are cleared and 102 is marked. A
// checkId outside the range clears them all. The range should hold only buttons, since BM_SETCHECK
// has the same number as EM_SETSEL and LB_ADDSTRING.
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
    DialogWindow* window = DialogWindow::Of(dialog);
    if (window == nullptr) return FALSE;
    for (const auto& control : window->Controls()) {
        int id = control->Id();
        if (id >= firstId && id <= lastId) control->Message(BM_SETCHECK, id == checkId ? 1 : 0, 0);
    }
    return TRUE;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
    DialogControl* control = ControlOf(dialog, id);
    // A template control answers directly, without its window procedure; other child windows are
    // reached through SendMessage below.
    if (control != nullptr) return control->Message(msg, wParam, lParam);
    HWND item = GetDlgItem(dialog, id);
    return item != nullptr ? SendMessage(item, msg, wParam, lParam) : 0;
}

BOOL MapDialogRect(HWND dialog, RECT* r) {
    DialogWindow* window = DialogWindow::Of(dialog);
    if (window == nullptr || r == nullptr) return FALSE;
    *r = DialogUnitsToPixels(*r, window->BaseUnits());
    return TRUE;
}

LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    DialogWindow* window = DialogWindow::Of(dialog);
    if (window == nullptr || window->Handle() != dialog) {
        return DefWindowProc(dialog, msg, wParam, lParam);
    }
    switch (msg) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_SETTEXT:
            // The title lives in two places, the stored window text and the Qt title bar, and both
            // must change together.
            winapi_internal::StoreWindowText(dialog, reinterpret_cast<LPCSTR>(lParam));
            window->setWindowTitle(dialog_text::FromAnsi(reinterpret_cast<LPCSTR>(lParam)));
            return TRUE;
        case WM_CLOSE: {
            DialogControl* cancel = window->Control(IDCANCEL);
            // This only sends the command; the dialog stays open unless its procedure answers with
            // EndDialog. lParam is null when the template has no IDCANCEL control.
            window->Send(WM_COMMAND, MAKEWPARAM(WORD(IDCANCEL), BN_CLICKED),
                         LPARAM(cancel != nullptr ? cancel->Handle() : nullptr));
            return 0;
        }
        case WM_SYSCOMMAND:
            // Close on the system menu and Alt+F4 end a dialog as Cancel does.
            if ((wParam & 0xFFF0) == SC_CLOSE) {
                // Sent as a message instead of falling into the case above, so that the dialog
                // procedure can handle WM_CLOSE first.
                SendMessage(dialog, WM_CLOSE, 0, 0);
                return 0;
            }
            return DefWindowProc(dialog, msg, wParam, lParam);
        case DM_GETDEFID:
            // For the default button 1 the answer is 0x534B0001: the id in the low word, the
            // marker in the high one.
            return LRESULT(MAKELONG(WORD(window->DefaultButtonId()), DC_HASDEFID));
        case WM_COMMAND:
            return 0;
        case WM_DESTROY:
            return 0;
        default:
            return DefWindowProc(dialog, msg, wParam, lParam);
    }
}
