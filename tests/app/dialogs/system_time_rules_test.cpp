// The rules of the system time dialog, without a window and without the PC clock.
#include "app/dialogs/system_time_rules.h"

#include <gtest/gtest.h>

#include "resources/resource_ids.h"

namespace {

// Three presses take the thousands digit from 2 over 1 to 0, so the fields read 0026 and the year
// is 26.
TEST(SystemTimeRules, TheYearIsBuiltFromItsFourDigits) {
    ClockTexts texts = FormatClockTexts({2026, 5, 1}, {23, 59, 58, 0});
    PressClockButton(IDC_SYSTIME_YEAR_THOUSANDS_DOWN, texts);
    PressClockButton(IDC_SYSTIME_YEAR_THOUSANDS_DOWN, texts);
    PressClockButton(IDC_SYSTIME_YEAR_THOUSANDS_DOWN, texts);
    PcDate date;
    PcTime time;
    // The fields hold no hundredths; the 7 passed here comes back in the time.
    ReadClockTexts(texts, 7, date, time);
    EXPECT_EQ(date.year, 26);
    EXPECT_EQ(date.month, 5);
    EXPECT_EQ(date.day, 1);
    EXPECT_EQ(time.hour, 23);
    EXPECT_EQ(time.minute, 59);
    EXPECT_EQ(time.second, 58);
    EXPECT_EQ(time.hundredths, 7);
    // PressClockButton changes the texts in place, so a copy is needed to show that 100 and 129
    // change neither day nor hour.
    ClockTexts unchanged = texts;
    PressClockButton(100, texts);
    PressClockButton(129, texts);
    EXPECT_EQ(texts[ClockField::Day], unchanged[ClockField::Day]);
    EXPECT_EQ(texts[ClockField::Hour], unchanged[ClockField::Hour]);
}

}  // namespace
