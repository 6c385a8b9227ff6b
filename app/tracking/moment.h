// A calendar date with a time of day, as the PC clock gives it, and its arithmetic.
#pragma once

#include <cstdint>

struct Moment {
    int16_t year = 0;   // four digits
    int16_t month = 1;  // 1..12
    int16_t day = 1;    // 1..31
    int16_t hour = 0;
    int16_t minute = 0;
    int16_t second = 0;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Adds seconds (not negative): seconds carry into minutes, minutes into hours, and past
// midnight the date moves on by calendar days.
Moment AdvanceMoment(Moment moment, long seconds);

// Seconds from `from` to `to` (negative when `to` comes first), by the calendar.
long SecondsBetween(const Moment& from, const Moment& to);

// The PC clock's date and time of day from one reading, so that the two never straddle
// midnight.
Moment ReadClockMoment();
