#include "app/dialogs/system_time_dialog.h"

#include <algorithm>
#include <cstdio>

#include "resources/resource_ids.h"

namespace {

enum class ClockField { Hour, Minute, Second, Day, Month, Thousands, Hundreds, Tens, Units };

struct FieldRange {
    int low, high;
};

// clang-format off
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

// The field ids in the order of ClockField.
constexpr int kFieldIds[] = {
    IDC_SYSTIME_HOUR, IDC_SYSTIME_MINUTE, IDC_SYSTIME_SECOND, IDC_SYSTIME_DAY, IDC_SYSTIME_MONTH,
    IDC_SYSTIME_YEAR_THOUSANDS, IDC_SYSTIME_YEAR_HUNDREDS, IDC_SYSTIME_YEAR_TENS,
    IDC_SYSTIME_YEAR_UNITS,
};
// clang-format on
constexpr std::size_t kFieldCount = std::size(kFieldIds);

// A static's text is read with room for 3 characters.
constexpr int kFieldTextSize = 4;

FieldRange RangeOf(ClockField field) {
    switch (field) {
        case ClockField::Hour:
            return {0, 23};
        case ClockField::Minute:
        case ClockField::Second:
            return {0, 59};
        case ClockField::Day:
            return {1, 31};
        case ClockField::Month:
            return {1, 12};
        default:
            return {0, 9};
    }
}

const std::string& TextOf(const ClockTexts& texts, ClockField field) {
    switch (field) {
        case ClockField::Hour:
            return texts.Hour;
        case ClockField::Minute:
            return texts.Minute;
        case ClockField::Second:
            return texts.Second;
        case ClockField::Day:
            return texts.Day;
        case ClockField::Month:
            return texts.Month;
        case ClockField::Thousands:
            return texts.YearDigits[0];
        case ClockField::Hundreds:
            return texts.YearDigits[1];
        case ClockField::Tens:
            return texts.YearDigits[2];
        default:
            return texts.YearDigits[3];
    }
}

std::string& TextOf(ClockTexts& texts, ClockField field) {
    return const_cast<std::string&>(TextOf(static_cast<const ClockTexts&>(texts), field));
}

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
    texts.Day = TwoDigits(ClampDay(TwoDigitValue(texts.Day), texts));
}

}  // namespace

ClockTexts FormatClockTexts(const PcDate& date, const PcTime& time) {
    ClockTexts texts;
    texts.Hour = TwoDigits(time.hour);
    texts.Minute = TwoDigits(time.minute);
    texts.Second = TwoDigits(time.second);
    texts.Day = TwoDigits(date.day);
    texts.Month = TwoDigits(date.month);
    texts.YearDigits[0] = OneDigit(date.year / 1000);
    texts.YearDigits[1] = OneDigit((date.year % 1000) / 100);
    texts.YearDigits[2] = OneDigit((date.year % 100) / 10);
    texts.YearDigits[3] = OneDigit(date.year % 10);
    return texts;
}

int TwoDigitValue(const std::string& text) { return 10 * Digit(text, 0) + Digit(text, 1); }

int ClampDay(int day, const ClockTexts& texts) {
    const int month = TwoDigitValue(texts.Month);
    if ((month == 4 || month == 6 || month == 9 || month == 11) && day > 30) day = 30;
    if (month == 2) {
        if (day > 29) day = 29;
        const int lastTwo = 10 * Digit(texts.YearDigits[2], 0) + Digit(texts.YearDigits[3], 0);
        if (lastTwo % 4 != 0 && day == 29) day = 28;
    }
    return day;
}

void PressClockButton(int buttonId, ClockTexts& texts) {
    const ClockButton* button =
        std::find_if(std::begin(kButtons), std::end(kButtons),
                     [&](const ClockButton& b) { return b.id == buttonId; });
    if (button == std::end(kButtons)) return;
    std::string& text = TextOf(texts, button->field);
    const FieldRange range = RangeOf(button->field);
    switch (button->field) {
        case ClockField::Thousands:
        case ClockField::Hundreds:
        case ClockField::Tens:
        case ClockField::Units: {
            if (text.empty()) text = "0";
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
    time.hour = std::uint8_t(TwoDigitValue(texts.Hour));
    time.minute = std::uint8_t(TwoDigitValue(texts.Minute));
    time.second = std::uint8_t(TwoDigitValue(texts.Second));
    time.hundredths = hundredths;
    date.day = std::uint8_t(TwoDigitValue(texts.Day));
    date.month = std::uint8_t(TwoDigitValue(texts.Month));
    int year = 0;
    for (const std::string& digit : texts.YearDigits) year = year * 10 + Digit(digit, 0);
    date.year = std::int16_t(year);
}

void SetClockFromTexts(const ClockTexts& texts, std::uint8_t hundredths) {
    PcDate date;
    PcTime time;
    ReadClockTexts(texts, hundredths, date, time);
    SetPcDate(date);
    SetPcTime(time);
}

// clang-format off
DEFINE_RESPONSE_TABLE1(SystimeDlg, TDialog)
    EV_COMMAND(101, CmClockButton<101>), EV_COMMAND(102, CmClockButton<102>),
    EV_COMMAND(103, CmClockButton<103>), EV_COMMAND(104, CmClockButton<104>),
    EV_COMMAND(105, CmClockButton<105>), EV_COMMAND(106, CmClockButton<106>),
    EV_COMMAND(107, CmClockButton<107>), EV_COMMAND(108, CmClockButton<108>),
    EV_COMMAND(109, CmClockButton<109>), EV_COMMAND(110, CmClockButton<110>),
    EV_COMMAND(111, CmClockButton<111>), EV_COMMAND(112, CmClockButton<112>),
    EV_COMMAND(113, CmClockButton<113>), EV_COMMAND(114, CmClockButton<114>),
    EV_COMMAND(115, CmClockButton<115>), EV_COMMAND(116, CmClockButton<116>),
    EV_COMMAND(117, CmClockButton<117>), EV_COMMAND(118, CmClockButton<118>),
    EV_COMMAND(119, CmClockButton<119>), EV_COMMAND(120, CmClockButton<120>),
    EV_COMMAND(121, CmClockButton<121>), EV_COMMAND(122, CmClockButton<122>),
    EV_COMMAND(123, CmClockButton<123>), EV_COMMAND(124, CmClockButton<124>),
    EV_COMMAND(125, CmClockButton<125>), EV_COMMAND(126, CmClockButton<126>),
    EV_COMMAND(127, CmClockButton<127>), EV_COMMAND(128, CmClockButton<128>),
END_RESPONSE_TABLE;
// clang-format on

SystimeDlg::SystimeDlg(TWindow* parent, TResId resId, TModule* module)
    : TDialog(parent, resId, module) {}

void SystimeDlg::SetupWindow() {
    TDialog::SetupWindow();
    PcDate date;
    PcTime time;
    ReadPcDateAndTime(date, time);  // one reading: the two never straddle midnight
    setUpHundredths_ = time.hundredths;
    Show(FormatClockTexts(date, time), ClockTexts{});
}

void SystimeDlg::CloseWindow(int retVal) {
    TDialog::CloseWindow(retVal);
    SetClockFromTexts(ShownTexts(), setUpHundredths_);
}

ClockTexts SystimeDlg::ShownTexts() const {
    ClockTexts texts;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        char text[kFieldTextSize] = {};
        GetDlgItemText(kFieldIds[i], text, kFieldTextSize);
        TextOf(texts, ClockField(i)) = text;
    }
    return texts;
}

void SystimeDlg::Show(const ClockTexts& texts, const ClockTexts& before) const {
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const std::string& now = TextOf(texts, ClockField(i));
        if (now != TextOf(before, ClockField(i))) SetDlgItemText(kFieldIds[i], now.c_str());
    }
}

void SystimeDlg::PressButton(int buttonId) const {
    const ClockTexts before = ShownTexts();
    ClockTexts after = before;
    PressClockButton(buttonId, after);
    Show(after, before);
}
