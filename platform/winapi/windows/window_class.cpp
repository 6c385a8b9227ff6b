// The window-class registry: classes by name, without regard to case.
#include <cctype>
#include <map>
#include <string>

#include "platform/winapi/windows/window.h"
#include "platform/winapi/windows/window_internal.h"

namespace {

// Registered classes stay for the whole run; the table is never torn down at exit.
std::map<std::string, WindowClass*>& Classes() {
    static auto& classes = *new std::map<std::string, WindowClass*>;
    return classes;
}

std::string Lower(const char* s) {
    std::string r = s ? s : "";
    for (char& c : r) c = char(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

}  // namespace

namespace winapi_internal {

WindowClass* FindWindowClass(LPCSTR className) {
    auto it = Classes().find(Lower(className));
    return it == Classes().end() ? nullptr : it->second;
}

}  // namespace winapi_internal

ATOM RegisterClass(const WNDCLASS* wc) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return 0;
    const std::string name = Lower(wc->lpszClassName);
    if (name.empty() || Classes().count(name)) return 0;
    auto* cls = new WindowClass{*wc, wc->lpszClassName};
    cls->wc.lpszClassName = cls->name.c_str();
    Classes()[name] = cls;
    static ATOM next = 0xC000;
    return next++;
}

// A class goes only when no window of it is left.
BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
    auto it = Classes().find(Lower(className));
    if (it == Classes().end()) return FALSE;
    for (HWND h : winapi_internal::LiveWindows())
        if (h->cls == it->second) return FALSE;
    delete it->second;
    Classes().erase(it);
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* out) {
    WindowClass* cls = winapi_internal::FindWindowClass(className);
    if (!cls) return FALSE;
    if (out) *out = cls->wc;
    return TRUE;
}
