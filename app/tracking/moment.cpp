/*
 * Does calendar arithmetic by two routes: adding seconds carries from field to field and then
 * walks the days, while differences go through a day number counted from 1970. Time zones and
 * clock changes play no part.
 */
#include "app/tracking/moment.h"

#include "platform/winapi/system/clock.h"

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month out of range counts as 31 days, which keeps the index inside the table.
    if (month < 1 || month > 12) return 31;
    if (month == 2 && IsLeapYear(year)) return 29;
    return kDays[month - 1];
}

Moment AdvanceMoment(Moment moment, long seconds) {
    if (seconds < 0) seconds = 0;
    // 23:59:50 plus 30 s: total 80 leaves second 20 and carries 1, minute 60 becomes 0, hour 24
    // becomes 0, and one day is left to walk.
    long total = moment.second + seconds;
    moment.second = static_cast<int16_t>(total % 60);
    total = moment.minute + total / 60;
    moment.minute = static_cast<int16_t>(total % 60);
    total = moment.hour + total / 60;
    moment.hour = static_cast<int16_t>(total % 24);
    long days = total / 24;
    while (days-- > 0) {
        if (moment.day < DaysInMonth(moment.year, moment.month)) {
            ++moment.day;
        } else {
            moment.day = 1;
            if (moment.month < 12) {
                ++moment.month;
            } else {
                moment.month = 1;
                ++moment.year;
            }
        }
    }
    return moment;
}

namespace {

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
long DaysFromCivil(long year, long month, long day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    year -= month <= 2 ? 1 : 0;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years have 146097 days. For 1970-01-01 the era is 4 and dayOfEra 135080: 584388 + 135080
    // - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

long SecondsOf(const Moment& m) {
    return DaysFromCivil(m.year, m.month, m.day) * 86400L + m.hour * 3600L + m.minute * 60L +
           m.second;
}

}  // namespace

long SecondsBetween(const Moment& from, const Moment& to) {
    return SecondsOf(to) - SecondsOf(from);
}

Moment ReadClockMoment() {
    PcDate date;
    PcTime time;
    ReadPcDateAndTime(date, time);
    return Moment{date.year, date.month, date.day, time.hour, time.minute, time.second};
}
