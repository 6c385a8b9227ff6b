// The callback of the program's one 100 ms timer: carries out the schedule, polls the rotator,
// refreshes the display windows and the status bar, and searches for a missing rotator.
#pragma once

#include <cstdint>

#include "platform/winapi/types.h"

// The timer period in milliseconds.
inline constexpr unsigned kTimerPeriodMs = 100;

extern "C" void TIMERROUTINE(HWND window, UINT message, std::uint16_t timerId,
                             std::uint32_t systemTime);

// One tick, as TIMERROUTINE runs it.
void TimerTick();

#include "app/tracking/moment.h"

// Most seconds the clock may be past a point that is still sent (timer ticks, a busy moment).
inline constexpr long kMostSecondsLate = 10;

// What the timer does with the schedule's head at the clock's moment `now`: wait while its
// moment lies ahead; send it at its exact second or, once that second has passed unseen,
// while the clock lies at most kMostSecondsLate seconds and less than one update interval
// after it; discard it unsent once it lies further behind (the clock was set forward, or the
// machine slept), so that the rotator is not pointed where the satellite was long ago and the
// points behind it are not held up for ever.
enum class HeadPointAction { Wait, Send, Discard };
HeadPointAction ActionForHead(const Moment& head, const Moment& now, int updateInterval);
