// What a window keeps: its text, its window longs and extra bytes, and named properties.
#include <algorithm>
#include <cstring>

#include "platform/winapi/windows/window.h"
#include "platform/winapi/windows/window_internal.h"

namespace winapi_internal {

// Sends no message, so handling of WM_SETTEXT can end here without starting another round.
void StoreWindowText(HWND hwnd, const char* text) {
    if (!IsLive(hwnd)) return;
    hwnd->text = text ? text : "";
    if (hwnd->outer) {
        // Only a top-level widget has a title to set; a child gets just the repaint below.
        if (!(hwnd->style & WS_CHILD))
            hwnd->outer->setWindowTitle(QString::fromLatin1(hwnd->text.c_str()));
        hwnd->outer->update();
    }
}

// Answers a reference into the handle, good only until the text changes or the window is
// destroyed. A dead handle gets a lasting empty string.
const std::string& StoredWindowText(HWND hwnd) {
    static const std::string none;
    return IsLive(hwnd) ? hwnd->text : none;
}

}  // namespace winapi_internal

namespace {

using winapi_internal::IsLive;

// Whether a value of this size fits the window's extra bytes at this offset.
bool FitsExtra(HWND hwnd, int offset, size_t size) {
    // The sign is tested first, since a negative offset would turn into a huge size_t. With 16
    // extra bytes and a value of 8, offset 8 fits and offset 9 does not.
    return offset >= 0 && size_t(offset) + size <= hwnd->extra.size();
}

}  // namespace

// The text goes through the window procedure, so that a control shows it and a window sees it.
BOOL SetWindowText(HWND hwnd, LPCSTR text) {
    if (!IsLive(hwnd)) return FALSE;
    return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE
                                                                                        : FALSE;
}

int GetWindowText(HWND hwnd, LPSTR buffer, int maxCount) {
    if (!buffer || maxCount <= 0) return 0;
    // Ended before anything can fail, so a dead window or a silent procedure leaves an empty
    // string.
    buffer[0] = 0;
    if (!IsLive(hwnd)) return 0;
    const LRESULT n =
        SendMessage(hwnd, WM_GETTEXT, WPARAM(maxCount), reinterpret_cast<LPARAM>(buffer));
    // The procedure may be the program's own, so the end of the string and the count are enforced
    // here: with maxCount 10 the answer is at most 9.
    buffer[maxCount - 1] = 0;
    return int(std::clamp<LRESULT>(n, 0, maxCount - 1));
}

int GetWindowTextLength(HWND hwnd) {
    if (!IsLive(hwnd)) return 0;
    // A procedure's negative answer is reported as an empty text.
    return int(std::max<LRESULT>(0, SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)));
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
    if (!IsLive(hwnd)) return 0;
    switch (index) {
        case GWLP_WNDPROC:
            return reinterpret_cast<LONG_PTR>(hwnd->proc);
        case GWLP_HINSTANCE:
            return reinterpret_cast<LONG_PTR>(hwnd->instance);
        case GWLP_ID:
            return hwnd->id;
        case GWL_STYLE:
            return LONG_PTR(hwnd->style);
        case GWL_EXSTYLE:
            return LONG_PTR(hwnd->exStyle);
        case GWLP_USERDATA:
            return hwnd->userData;
        default:
            break;
    }
    // Unknown negative indexes also arrive here and are turned down by the offset test.
    if (!FitsExtra(hwnd, index, sizeof(LONG_PTR))) return 0;
    LONG_PTR v;
    // Copied bytewise because an offset into the extra bytes need not be aligned for a LONG_PTR.
    std::memcpy(&v, hwnd->extra.data() + index, sizeof v);
    return v;
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
    if (!IsLive(hwnd)) return 0;
    // Read before the switch overwrites it. A caller replacing the procedure needs this value to
    // pass messages on through CallWindowProc.
    const LONG_PTR old = GetWindowLongPtr(hwnd, index);
    switch (index) {
        case GWLP_WNDPROC:
            hwnd->proc = reinterpret_cast<WNDPROC>(value);
            return old;
        case GWLP_HINSTANCE:
            hwnd->instance = reinterpret_cast<HINSTANCE>(value);
            return old;
        case GWLP_ID:
            hwnd->id = int(value);
            return old;
        case GWL_STYLE:
            // Changes the stored bits only; unlike EnableWindow, it neither touches the widget nor
            // sends a message.
            hwnd->style = DWORD(value);
            return old;
        case GWL_EXSTYLE:
            hwnd->exStyle = DWORD(value);
            return old;
        case GWLP_USERDATA:
            hwnd->userData = value;
            return old;
        default:
            break;
    }
    // 0 stands for failure here, but it is also the answer when the previous value was 0.
    if (!FitsExtra(hwnd, index, sizeof value)) return 0;
    std::memcpy(hwnd->extra.data() + index, &value, sizeof value);
    return old;
}

BOOL SetProp(HWND hwnd, LPCSTR name, void* value) {
    if (!IsLive(hwnd) || !name) return FALSE;
    // A second value under the same name replaces the first. Only the pointer is kept: what it
    // points to stays the caller's to free, also when the window is destroyed.
    hwnd->props[name] = value;
    return TRUE;
}

void* GetProp(HWND hwnd, LPCSTR name) {
    if (!IsLive(hwnd) || !name) return nullptr;
    auto it = hwnd->props.find(name);
    return it == hwnd->props.end() ? nullptr : it->second;
}

void* RemoveProp(HWND hwnd, LPCSTR name) {
    void* v = GetProp(hwnd, name);
    // GetProp has checked the handle and the name, so a non-null value means that both may be used
    // here.
    if (v) hwnd->props.erase(name);
    return v;
}
