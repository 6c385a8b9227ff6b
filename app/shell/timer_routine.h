// The callback of the program's one 100 ms timer: carries out the schedule, polls the rotator,
// refreshes the display windows and the status bar, and searches for a missing rotator.
#pragma once

#include <cstdint>

#include "platform/winapi/types.h"

// Runs 1, 2, ..., 10000, 0, 1, ...; 0 when the program starts.
extern std::int16_t TickCounter;

// The timer period in milliseconds.
inline constexpr unsigned kTimerPeriodMs = 100;

extern "C" void TIMERROUTINE(HWND window, UINT message, std::uint16_t timerId,
                             std::uint32_t systemTime);

// One tick, as TIMERROUTINE runs it.
void TimerTick();

// Whether the schedule's head is due at the clock's time of day: at its exact second, or,
// once that second has passed unseen, while the clock lies less than one update interval
// after it (counted across midnight).
bool HeadPointDue(int headHour, int headMinute, int headSecond, int hour, int minute, int second,
                  int updateInterval);
