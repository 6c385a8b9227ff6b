// The PC clock: local time read through the C library, set through clock_settime.
#include "platform/winapi/system/clock.h"

#include <algorithm>
#include <ctime>

namespace {

// The month test comes first because it keeps the index into days within 0..11. February gets 29
// days in 2024 and 2000 but 28 in 2100, so 2100-02-29 is refused.
bool ValidDate(const PcDate& d) {
    if (d.year < 1970 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1) return false;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int last = days[d.month - 1];
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    if (d.month == 2 && leap) last = 29;
    return d.day <= last;
}

// The fields are unsigned, so upper bounds suffice.
bool ValidTime(const PcTime& t) {
    return t.hour < 24 && t.minute < 60 && t.second < 60 && t.hundredths < 100;
}

class SystemClock : public PcClock {
  public:
    void Read(PcDate& date, PcTime& time) override {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::tm local{};
        localtime_r(&now.tv_sec, &local);
        date.year = int16_t(local.tm_year + 1900);
        date.month = uint8_t(local.tm_mon + 1);
        date.day = uint8_t(local.tm_mday);
        time.hour = uint8_t(local.tm_hour);
        time.minute = uint8_t(local.tm_min);
        // tm_sec can be 60 in a leap second; capping it keeps the value within what ValidTime
        // accepts.
        time.second = uint8_t(std::min(local.tm_sec, 59));
        // One hundredth is 10,000,000 ns and the division truncates: 987,654,321 ns gives 98.
        time.hundredths = uint8_t(now.tv_nsec / 10000000);
    }
    bool SetDate(const PcDate& date) override {
        if (!ValidDate(date)) return false;
        PcDate d;
        PcTime t;
        // Set needs a full moment, so the half not being changed is read first; d is discarded
        // here.
        Read(d, t);
        return Set(date, t);
    }
    bool SetTime(const PcTime& time) override {
        if (!ValidTime(time)) return false;
        PcDate d;
        PcTime t;
        Read(d, t);
        return Set(d, time);
    }

  private:
    static bool Set(const PcDate& d, const PcTime& t) {
        std::tm local{};
        local.tm_year = d.year - 1900;
        local.tm_mon = d.month - 1;
        local.tm_mday = d.day;
        local.tm_hour = t.hour;
        local.tm_min = t.minute;
        local.tm_sec = t.second;
        // A negative value makes mktime work out whether daylight saving applies on the new date,
        // which may differ from today's.
        local.tm_isdst = -1;
        const time_t secs = mktime(&local);
        if (secs == time_t(-1)) return false;
        timespec ts{};
        ts.tv_sec = secs;
        ts.tv_nsec = long(t.hundredths) * 10000000L;
        return clock_settime(CLOCK_REALTIME, &ts) == 0;
    }
};

// Returns a reference to the pointer, so SetPcClockSeam can assign through it. Null stands for the
// system clock.
PcClock*& Current() {
    static PcClock* clock = nullptr;
    return clock;
}

PcClock& Clock() { return Current() ? *Current() : SystemPcClock(); }

}  // namespace

PcClock& SystemPcClock() {
    static SystemClock clock;
    return clock;
}

// The result is null when the system clock was in use; passing it back later restores that state.
PcClock* SetPcClockSeam(PcClock* clock) {
    PcClock* old = Current();
    Current() = clock;
    return old;
}

PcDate ReadPcDate() {
    PcDate d;
    PcTime t;
    Clock().Read(d, t);
    return d;
}

PcTime ReadPcTime() {
    PcDate d;
    PcTime t;
    Clock().Read(d, t);
    return t;
}

void ReadPcDateAndTime(PcDate& date, PcTime& time) { Clock().Read(date, time); }

bool SetPcDate(const PcDate& date) { return Clock().SetDate(date); }
bool SetPcTime(const PcTime& time) { return Clock().SetTime(time); }
