// Facts about the system and the program's module.
#include "platform/winapi/system/system.h"

#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <cstring>
#include <string>

#include "platform/winapi/system/resources.h"

// Answers questions about the running program, its clock and its screen, taking the facts from the
// proc file system and Qt. The calls are independent of each other, except that module names rely
// on the registered instance handles and both text conversions share one copy.
DWORD GetVersion() { return 0x0A03; }  // 3.10

int GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) {
        buffer[0] = 0;
        return 0;
    }
    // readlink writes no terminating zero, so the text is built from the returned length.
    std::string name(path, size_t(n));
    // Modules other than the program live inside its file; each has a name of its own.
    const uintptr_t index = reinterpret_cast<uintptr_t>(instance);
    // The handle's number is the suffix: the second registered module gets "#2".
    if (instance && instance != GetProgramInstance()) name += "#" + std::to_string(index);
    const int len = std::min<int>(int(name.size()), size - 1);
    std::memcpy(buffer, name.data(), size_t(len));
    buffer[len] = 0;
    return len;
}

void OemToAnsi(LPCSTR source, LPSTR dest) {
    // File names here are UTF-8 or plain ASCII already; the text passes unchanged.
    if (!source || !dest || source == dest) return;
    // The extra byte carries the zero, and memmove allows overlapping buffers.
    std::memmove(dest, source, std::strlen(source) + 1);
}

void AnsiToOem(LPCSTR source, LPSTR dest) { OemToAnsi(source, dest); }

DWORD GetTickCount() {
    // Counting starts with the first call, and the 32-bit result wraps after about 49.7 days.
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return DWORD(started.elapsed());
}

void MessageBeep(UINT) { QApplication::beep(); }

int GetSystemMetrics(int index) {
    // Without a screen the size falls back to 1024 by 768.
    const QScreen* screen = QGuiApplication::primaryScreen();
    switch (index) {
        case SM_CXSCREEN:
            return screen ? screen->geometry().width() : 1024;
        case SM_CYSCREEN:
            return screen ? screen->geometry().height() : 768;
        case SM_CYCAPTION:
            return 18;
        case SM_CXBORDER:
        case SM_CYBORDER:
            return 1;
        case SM_CYMENU:
            return 20;
        case SM_CXICON:
        case SM_CYICON:
            return 32;
        default:
            return 0;
    }
}
