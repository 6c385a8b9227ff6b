// The rules of the "Change Systemtime/-date" dialog: the texts its nine value fields show for
// a date and a time, how each of its 28 buttons steps them, and how OK sets the PC clock from
// them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/winapi/system/clock.h"

// The nine value fields, left to right; the last four are the digits of the year.
enum class ClockField { Hour, Minute, Second, Day, Month, Thousands, Hundreds, Tens, Units };
inline constexpr std::size_t kClockFieldCount = 9;

// The texts of the nine value fields: hour, minute, second, day and month "%.2i", each digit of
// the year "%.1i".
struct ClockTexts {
    std::array<std::string, kClockFieldCount> fields;

    std::string& operator[](ClockField field) { return fields[std::size_t(field)]; }
    const std::string& operator[](ClockField field) const { return fields[std::size_t(field)]; }
};

// What the set-up shows for a date and a time.
ClockTexts FormatClockTexts(const PcDate& date, const PcTime& time);

// The value of a two-digit field: 10 * (first character - '0') + (second character - '0'); a
// missing character counts as '0'.
int TwoDigitValue(const std::string& text);

// The day clamp with the month and the last two year digits that the texts show: at most 30
// in April, June, September and November; in February at most 29, and 28 when those two
// digits do not give a multiple of 4.
int ClampDay(int day, const ClockTexts& texts);

// One button 101..128 as the user presses it: its field stepped (a large step ends at the end
// of the range, a step of 1 stops there), then the day clamp where the button has one. Any
// other id changes nothing.
void PressClockButton(int buttonId, ClockTexts& texts);

// The date and time the texts show, with the hundredths given.
void ReadClockTexts(const ClockTexts& texts, std::uint8_t hundredths, PcDate& date, PcTime& time);

// The OK step: sets the PC's date, then its time, to what the texts show, with the hundredths
// given. A refusal of the system is not reported.
void SetClockFromTexts(const ClockTexts& texts, std::uint8_t hundredths);
