#include "app/dialogs/system_time_rules.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "resources/resource_ids.h"

namespace {

struct FieldRange {
    int low, high;
};

// clang-format off
// The range of each field, in the order of ClockField.
constexpr FieldRange kRanges[kClockFieldCount] = {
    {0, 23}, {0, 59}, {0, 59}, {1, 31}, {1, 12}, {0, 9}, {0, 9}, {0, 9}, {0, 9},
};

struct ClockButton {
    int id;
    ClockField field;
    int step;  // signed; 1 and -1 stop at the end of the range, larger steps end there
};

constexpr ClockButton kButtons[] = {
    {IDC_SYSTIME_HOUR_UP_5,           ClockField::Hour,      5},
    {IDC_SYSTIME_HOUR_UP_1,           ClockField::Hour,      1},
    {IDC_SYSTIME_MINUTE_UP_10,        ClockField::Minute,    10},
    {IDC_SYSTIME_MINUTE_UP_1,         ClockField::Minute,    1},
    {IDC_SYSTIME_SECOND_UP_10,        ClockField::Second,    10},
    {IDC_SYSTIME_SECOND_UP_1,         ClockField::Second,    1},
    {IDC_SYSTIME_DAY_UP_10,           ClockField::Day,       10},
    {IDC_SYSTIME_DAY_UP_1,            ClockField::Day,       1},
    {IDC_SYSTIME_MONTH_UP_3,          ClockField::Month,     3},
    {IDC_SYSTIME_MONTH_UP_1,          ClockField::Month,     1},
    {IDC_SYSTIME_YEAR_THOUSANDS_UP,   ClockField::Thousands, 1},
    {IDC_SYSTIME_YEAR_HUNDREDS_UP,    ClockField::Hundreds,  1},
    {IDC_SYSTIME_YEAR_TENS_UP,        ClockField::Tens,      1},
    {IDC_SYSTIME_YEAR_UNITS_UP,       ClockField::Units,     1},
    {IDC_SYSTIME_DAY_DOWN_10,         ClockField::Day,       -10},
    {IDC_SYSTIME_DAY_DOWN_1,          ClockField::Day,       -1},
    {IDC_SYSTIME_HOUR_DOWN_5,         ClockField::Hour,      -5},
    {IDC_SYSTIME_HOUR_DOWN_1,         ClockField::Hour,      -1},
    {IDC_SYSTIME_MINUTE_DOWN_10,      ClockField::Minute,    -10},
    {IDC_SYSTIME_MINUTE_DOWN_1,       ClockField::Minute,    -1},
    {IDC_SYSTIME_SECOND_DOWN_10,      ClockField::Second,    -10},
    {IDC_SYSTIME_SECOND_DOWN_1,       ClockField::Second,    -1},
    {IDC_SYSTIME_MONTH_DOWN_3,        ClockField::Month,     -3},
    {IDC_SYSTIME_MONTH_DOWN_1,        ClockField::Month,     -1},
    {IDC_SYSTIME_YEAR_THOUSANDS_DOWN, ClockField::Thousands, -1},
    {IDC_SYSTIME_YEAR_HUNDREDS_DOWN,  ClockField::Hundreds,  -1},
    {IDC_SYSTIME_YEAR_TENS_DOWN,      ClockField::Tens,      -1},
    {IDC_SYSTIME_YEAR_UNITS_DOWN,     ClockField::Units,     -1},
};
// clang-format on

// The digits of the year, the highest first.
constexpr ClockField kYearDigits[] = {ClockField::Thousands, ClockField::Hundreds, ClockField::Tens,
                                      ClockField::Units};

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2i", value);
    return text;
}

std::string OneDigit(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1i", value);
    return text;
}

int Digit(const std::string& text, std::size_t index) {
    return (index < text.size() ? text[index] : '0') - '0';
}

// The step of a button: a large step ends at the end of the range, a step of 1 moves only
// while the end is not reached.
int Stepped(int value, int step, FieldRange range) {
    if (step == 1) return value < range.high ? value + 1 : value;
    if (step == -1) return value > range.low ? value - 1 : value;
    if (step > 0) return std::min(value + step, range.high);
    return std::max(value + step, range.low);
}

void ClampShownDay(ClockTexts& texts) {
    texts[ClockField::Day] = TwoDigits(ClampDay(TwoDigitValue(texts[ClockField::Day]), texts));
}

}  // namespace

ClockTexts FormatClockTexts(const PcDate& date, const PcTime& time) {
    ClockTexts texts;
    texts[ClockField::Hour] = TwoDigits(time.hour);
    texts[ClockField::Minute] = TwoDigits(time.minute);
    texts[ClockField::Second] = TwoDigits(time.second);
    texts[ClockField::Day] = TwoDigits(date.day);
    texts[ClockField::Month] = TwoDigits(date.month);
    texts[ClockField::Thousands] = OneDigit(date.year / 1000);
    texts[ClockField::Hundreds] = OneDigit((date.year % 1000) / 100);
    texts[ClockField::Tens] = OneDigit((date.year % 100) / 10);
    texts[ClockField::Units] = OneDigit(date.year % 10);
    return texts;
}

int TwoDigitValue(const std::string& text) { return 10 * Digit(text, 0) + Digit(text, 1); }

int ClampDay(int day, const ClockTexts& texts) {
    const int month = TwoDigitValue(texts[ClockField::Month]);
    if ((month == 4 || month == 6 || month == 9 || month == 11) && day > 30) day = 30;
    if (month == 2) {
        if (day > 29) day = 29;
        const int lastTwo =
            10 * Digit(texts[ClockField::Tens], 0) + Digit(texts[ClockField::Units], 0);
        if (lastTwo % 4 != 0 && day == 29) day = 28;
    }
    return day;
}

void PressClockButton(int buttonId, ClockTexts& texts) {
    const ClockButton* button =
        std::find_if(std::begin(kButtons), std::end(kButtons),
                     [&](const ClockButton& b) { return b.id == buttonId; });
    if (button == std::end(kButtons)) return;
    std::string& text = texts[button->field];
    const FieldRange range = kRanges[std::size_t(button->field)];
    switch (button->field) {
        case ClockField::Thousands:
        case ClockField::Hundreds:
        case ClockField::Tens:
        case ClockField::Units: {
            if (text.empty()) text.push_back('0');
            if (button->step > 0 && text[0] < '9') ++text[0];
            if (button->step < 0 && text[0] > '0') --text[0];
            if (button->field == ClockField::Tens || button->field == ClockField::Units) {
                ClampShownDay(texts);
            }
            break;
        }
        case ClockField::Day: {
            int day = Stepped(TwoDigitValue(text), button->step, range);
            if (button->step > 0) day = ClampDay(day, texts);
            text = TwoDigits(day);
            break;
        }
        case ClockField::Month:
            text = TwoDigits(Stepped(TwoDigitValue(text), button->step, range));
            ClampShownDay(texts);
            break;
        default:
            text = TwoDigits(Stepped(TwoDigitValue(text), button->step, range));
            break;
    }
}

void ReadClockTexts(const ClockTexts& texts, std::uint8_t hundredths, PcDate& date, PcTime& time) {
    time.hour = std::uint8_t(TwoDigitValue(texts[ClockField::Hour]));
    time.minute = std::uint8_t(TwoDigitValue(texts[ClockField::Minute]));
    time.second = std::uint8_t(TwoDigitValue(texts[ClockField::Second]));
    time.hundredths = hundredths;
    date.day = std::uint8_t(TwoDigitValue(texts[ClockField::Day]));
    date.month = std::uint8_t(TwoDigitValue(texts[ClockField::Month]));
    int year = 0;
    for (const ClockField digit : kYearDigits) year = year * 10 + Digit(texts[digit], 0);
    date.year = std::int16_t(year);
}

void SetClockFromTexts(const ClockTexts& texts, std::uint8_t hundredths) {
    PcDate date;
    PcTime time;
    ReadClockTexts(texts, hundredths, date, time);
    SetPcDate(date);
    SetPcTime(time);
}
