// Timers on Qt timers of the GUI thread. A tick is handed to the loop rather than run inside
// the Qt timer itself, so that ticks go on in loops that a callback opens (message boxes).
#include "platform/winapi/windows/timer.h"

#include <QCoreApplication>
#include <QTimer>
#include <map>

#include "platform/winapi/messages.h"
#include "platform/winapi/system/system.h"
#include "platform/winapi/windows/window.h"
#include "platform/winapi/windows/window_internal.h"

namespace {

struct Timer {
    QTimer* qtimer = nullptr;
    HWND owner = nullptr;
    UINT id = 0;
    TIMERPROC callback = nullptr;
    bool pending = false;
};

using Key = std::pair<HWND, UINT>;

std::map<Key, Timer*>& Timers() {
    static std::map<Key, Timer*> timers;
    return timers;
}

void Tick(Timer* t) {
    if (t->pending) return;  // one tick waits at most, as the platform coalesces them
    t->pending = true;
    const Key key{t->owner, t->id};
    QMetaObject::invokeMethod(
        qApp,
        [key, t]() {
            auto it = Timers().find(key);
            if (it == Timers().end() || it->second != t) return;
            t->pending = false;
            if (t->callback)
                t->callback(t->owner, WM_TIMER, uint16_t(t->id), GetTickCount());
            else if (IsWindow(t->owner))
                SendMessage(t->owner, WM_TIMER, t->id, 0);
        },
        Qt::QueuedConnection);
}

}  // namespace

UINT SetTimer(HWND owner, UINT id, UINT periodMs, TIMERPROC callback) {
    if (owner && !IsWindow(owner)) return 0;
    if (!owner && !callback) return 0;
    if (!QCoreApplication::instance()) return 0;
    if (!owner) {
        static UINT next = 1;
        do {
            id = next++;
            if (next > 0x7FFF) next = 1;
        } while (Timers().count({nullptr, id}));
    }
    KillTimer(owner, id);
    auto* t = new Timer;
    t->owner = owner;
    t->id = id;
    t->callback = callback;
    t->qtimer = new QTimer;
    t->qtimer->setTimerType(Qt::PreciseTimer);
    t->qtimer->setInterval(int(std::max<UINT>(1, periodMs)));
    QObject::connect(t->qtimer, &QTimer::timeout, [t]() { Tick(t); });
    Timers()[{owner, id}] = t;
    t->qtimer->start();
    return owner ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND owner, UINT id) {
    auto it = Timers().find({owner, id});
    if (it == Timers().end()) return FALSE;
    Timer* t = it->second;
    Timers().erase(it);
    t->qtimer->stop();
    t->qtimer->deleteLater();
    // A tick already handed to the loop finds the timer gone; the record itself is kept small.
    QMetaObject::invokeMethod(
        qApp, [t]() { delete t; }, Qt::QueuedConnection);
    return TRUE;
}

namespace winapi_internal {

void KillTimersOf(HWND hwnd) {
    std::vector<UINT> ids;
    for (auto& [key, t] : Timers())
        if (key.first == hwnd) ids.push_back(key.second);
    for (UINT id : ids) KillTimer(hwnd, id);
}

}  // namespace winapi_internal
