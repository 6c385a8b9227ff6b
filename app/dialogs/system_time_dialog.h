// The "Change Systemtime/-date" dialog (resource 7): the PC's date and time stepped by 28
// buttons and set on OK; and the rules it works by.
#pragma once

#include <cstdint>
#include <string>

#include "platform/classlib/dialog.h"
#include "platform/winapi/clock.h"

// The texts of the nine value fields.
struct ClockTexts {
    std::string Hour, Minute, Second;  // "%.2i"
    std::string Day, Month;            // "%.2i"
    std::string YearDigits[4];         // "%.1i": thousands, hundreds, tens, units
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

// Command 2106's dialog on the PC clock (platform/winapi/clock.h).
class SystimeDlg : public TDialog {
  public:
    SystimeDlg(TWindow* parent, TResId resId, TModule* module = nullptr);

    void CloseWindow(int retVal = IDCANCEL) override;
    void SetupWindow() override;

    // The handler of each button: the button's rule on the shown texts.
    template <int ButtonId>
    void CmClockButton() {
        PressButton(ButtonId);
    }

    DECLARE_RESPONSE_TABLE(SystimeDlg);

  private:
    ClockTexts ShownTexts() const;
    void Show(const ClockTexts& texts, const ClockTexts& before) const;
    void PressButton(int buttonId) const;

    // The hundredths of the moment the dialog was opened; OK sets the clock with them.
    std::uint8_t setUpHundredths_ = 0;
};
