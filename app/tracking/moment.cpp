#include "app/tracking/moment.h"

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 31;
    if (month == 2 && IsLeapYear(year)) return 29;
    return kDays[month - 1];
}

Moment AdvanceMoment(Moment moment, long seconds) {
    if (seconds < 0) seconds = 0;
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

long SecondsForward(int fromHour, int fromMinute, int fromSecond, int toHour, int toMinute,
                    int toSecond) {
    long from = fromHour * 3600L + fromMinute * 60L + fromSecond;
    long to = toHour * 3600L + toMinute * 60L + toSecond;
    long forward = (to - from) % 86400L;
    return forward < 0 ? forward + 86400L : forward;
}
