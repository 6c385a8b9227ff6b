// The PC clock: local date and time of day, read and set.
//
// All reads and writes pass one clock object; tests put their own in its place, so no test
// ever changes the machine's clock.
#pragma once

#include <cstdint>

struct PcDate {
    int16_t year = 0;   // four digits
    uint8_t month = 0;  // 1..12
    uint8_t day = 0;    // 1..31
};

struct PcTime {
    uint8_t hour = 0;        // 0..23
    uint8_t minute = 0;      // 0..59
    uint8_t second = 0;      // 0..59
    uint8_t hundredths = 0;  // 0..99
};

class PcClock {
  public:
    virtual ~PcClock() = default;
    virtual void Read(PcDate& date, PcTime& time) = 0;
    // Set the date keeping the time of day, or the time of day keeping the date. False when
    // the system refuses (for example without the right to set the clock) or the value is bad.
    virtual bool SetDate(const PcDate& date) = 0;
    virtual bool SetTime(const PcTime& time) = 0;
};

PcDate ReadPcDate();
PcTime ReadPcTime();
// Date and time of day from one reading, so that the two never straddle midnight.
void ReadPcDateAndTime(PcDate& date, PcTime& time);
bool SetPcDate(const PcDate& date);
bool SetPcTime(const PcTime& time);

// Seam: the clock in use, the system's own unless replaced; tests put in a clock of their own
// that they can set to any moment. Answers the clock it replaces; null restores the system
// clock. The caller keeps ownership.
PcClock* SetPcClockSeam(PcClock* clock);
PcClock& SystemPcClock();  // reads local time; sets through clock_settime
